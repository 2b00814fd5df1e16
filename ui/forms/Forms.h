#pragma once
// Forms, and the application object that runs them.
#include <map>
#include <memory>

#include "ui/commands/ActnList.h"
#include "ui/controls/Controls.h"
#include "ui/forms/Hints.h"

enum TFormBorderStyle { bsNone, bsSingle, bsDialog };
enum TBorderIcon : unsigned { biSystemMenu = 1, biMinimize = 2, biMaximize = 4, biHelp = 8 };
enum TPosition { poDesigned, poScreenCenter };
enum TFormStyle { fsNormal, fsStayOnTop };
enum TModalResult { mrNone, mrOk, mrCancel };

struct TMessage {
    UINT Msg = 0;
    WPARAM WParam = 0;
    LPARAM LParam = 0;
    LRESULT Result = 0;
};

// A top-level window. A derived form's constructor loads its layout; NewForm
// and TApplication::CreateForm add the creation and destruction events. The
// window itself is not made, and nothing is docked, before it is first shown
// or asked for.
class TForm : public TWinControl {
public:
    explicit TForm(TComponent* AOwner);

    // Set these two before the client size and before the window is made.
    TFormBorderStyle BorderStyle = bsSingle;
    unsigned BorderIcons = biSystemMenu | biMinimize | biMaximize;
    // Applied at every showing.
    TPosition Position = poDesigned;
    // Set by a skin engine: stands in for the button face throughout the form.
    TColor SkinFace = clBtnFace;

    TRect ClientRect() const override;
    int ClientWidth() const { return ClientRect().Width(); }
    int ClientHeight() const { return ClientRect().Height(); }
    void SetClientSize(int AWidth, int AHeight);
    void SetClientHeight(int Value) { SetClientSize(ClientWidth(), Value); }
    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;

    // Of the whole window; a lower window grows.
    int MinHeight() const { return FMinHeight; }
    void SetMinHeight(int Value);

    void SetFormStyle(TFormStyle Value);

    // Visible and in front. A form without height only counts as visible: its
    // window is not shown, so it can neither be listed nor take the keyboard.
    void Show() override;
    // The main form ends the message loop, a modal form its showing; any other is hidden.
    void Close();
    // Returns once ModalResult is set. Timers and posted messages flow
    // meanwhile; the other forms take no input.
    TModalResult ShowModal();
    TModalResult ModalResult() const { return FModalResult; }
    void SetModalResult(TModalResult Value);

    // Gives a private window message its handler.
    void SetMessageHandler(UINT Msg, std::function<void(TMessage&)> Handler);
    // The same for a message that other programs broadcast under a registered name.
    void SetBroadcastHandler(const char* MessageName, std::function<void(TMessage&)> Handler);
    // Shortcuts, the default button, Tab and access keys; true when the form took the message.
    bool HandleKey(MSG& Msg);

    // After the layout is loaded, and before anything of the form is destroyed.
    TNotifyEvent OnCreate;
    TNotifyEvent OnDestroy;
    TNotifyEvent OnHandleCreated;

protected:
    void CreateParams(TCreateParams& Params) override;
    void CreateHandle() override;
    LRESULT WndProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;
    void VisibleChanged() override;
    TColor FaceColor() const override { return SkinFace; }

private:
    template <class T>
    friend class TLiveForm;
    void DoCreate();
    void DoDestroy();
    void FrameStyles(DWORD& Style, DWORD& ExStyle) const;
    TPoint FrameSize() const;
    void SetTopmost(bool Value);
    void RestoreFocus();
    bool RunShortCut(unsigned Key);
    bool PressDefaultButton(HWND Focus);

    int FMinHeight = 0;
    TFormStyle FFormStyle = fsNormal;
    bool FModal = false;
    TModalResult FModalResult = mrNone;
    HWND FLastFocus = nullptr;
    std::map<UINT, std::function<void(TMessage&)>> FMessageHandlers;
};

// The form that holds the control, or nullptr.
TForm* GetParentForm(TControl* Control);

// A form with its creation and destruction events. They cannot be raised from
// TForm's own constructor and destructor, where the derived form's fields do
// not exist, so this outermost class raises them.
template <class T>
class TLiveForm final : public T {
public:
    // Reference already names the form inside its creation handler. After an
    // error there is no form, and its destruction handler never runs.
    TLiveForm(TComponent* AOwner, T*& Reference, bool WithWindow) : T(AOwner) {
        Reference = this;
        try {
            TForm::DoCreate();
            if (WithWindow)
                TForm::HandleNeeded();
        } catch (...) {
            Reference = nullptr;
            throw;
        }
    }
    ~TLiveForm() override { TForm::DoDestroy(); }
};

// The owner frees the form; without one, the caller does.
template <class T>
T* NewForm(TComponent* AOwner) {
    T* form = nullptr;
    return new TLiveForm<T>(AOwner, form, false);
}

// While it lives, no form but the given window takes input.
class TModalScope {
public:
    explicit TModalScope(HWND Except);
    ~TModalScope();
    TModalScope(const TModalScope&) = delete;
    TModalScope& operator=(const TModalScope&) = delete;

private:
    std::vector<HWND> FDisabled;
};

// The one application object, known as Application while it lives. Its own
// window has no size: it owns the forms' windows and carries the taskbar button.
// Meanwhile the error report is a modal box with the application's title.
class TApplication : public TComponent {
public:
    TApplication();
    // Frees the forms it created.
    ~TApplication() override;

    HWND Handle() const { return FWindow->Handle(); }
    const std::string& Title() const { return FWindow->Caption(); }
    void SetTitle(const std::string& Value) { FWindow->SetCaption(Value); }
    // The program's resource "MAINICON", or the system's default icon.
    HICON Icon() const { return FIcon; }

    // The first form created becomes the main form, once its creation handler has returned.
    template <class T>
    void CreateForm(T*& Reference) {
        T* form = new TLiveForm<T>(this, Reference, !FMainForm);
        if (!FMainForm)
            FMainForm = form;
    }
    TForm* MainForm() const { return FMainForm; }
    // The window that a dialog opened now blocks: the active one, else the main form, else the application's own.
    HWND DialogOwner() const;

    // Shows the main form and handles messages until Terminate.
    void Run();
    // Waits for one message and handles it.
    void HandleMessage();
    // Handles the messages that are waiting.
    void ProcessMessages();
    void Terminate();
    bool Terminated() const { return FTerminated; }

protected:
    void ComponentRemoved(TComponent* AComponent) override;

private:
    void Dispatch(MSG& Msg);
    std::unique_ptr<TWinControl> FWindow;
    THintWindow FHints;
    std::function<void(const std::string&)> FFormerReport;
    HICON FIcon = nullptr;
    TForm* FMainForm = nullptr;
    bool FTerminated = false;
};

extern TApplication* Application;

// Closes the application's main form.
class TFileExit : public TAction {
public:
    using TAction::TAction;
    void Execute() override;
};
