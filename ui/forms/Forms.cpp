#include "ui/forms/Forms.h"

#include <commctrl.h>

#include <algorithm>
#include <utility>

#include "ui/base/Errors.h"
#include "ui/base/SysUtils.h"

TApplication* Application = nullptr;

namespace {

TForm* FormOf(HWND Wnd) {
    return dynamic_cast<TForm*>(TWinControl::FindControl(Wnd));
}

bool IsTopmost(HWND Wnd) {
    return GetWindowLongA(Wnd, GWL_EXSTYLE) & WS_EX_TOPMOST;
}

// This thread's top-level windows.
std::vector<HWND> ThreadWindows() {
    auto collect = [](HWND Wnd, LPARAM List) CALLBACK -> BOOL {
        reinterpret_cast<std::vector<HWND>*>(List)->push_back(Wnd);
        return TRUE;
    };
    std::vector<HWND> windows;
    EnumThreadWindows(GetCurrentThreadId(), collect, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

// Returns the owner that the window had.
HWND SetOwnerWindow(HWND Wnd, HWND Owner) {
    return reinterpret_cast<HWND>(SetWindowLongPtrA(Wnd, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(Owner)));
}

bool IsMainForm(const TForm* Form) {
    return Application && Application->MainForm() == Form;
}

// A message loop looks at its exit condition only after a posted message; a
// sent one (the close box under X11, say) does not end its wait.
void WakeMessageLoop() {
    PostMessageA(nullptr, WM_NULL, 0, 0);
}

void SetIcons(HWND Wnd) {
    for (WPARAM size : {ICON_SMALL, ICON_BIG})
        SendMessageA(Wnd, WM_SETICON, size, reinterpret_cast<LPARAM>(Application->Icon()));
}

// Offers Enter to every visible control inside Parent until one takes it.
bool OfferEnter(TWinControl* Parent) {
    for (int i = 0; i < Parent->ControlCount(); ++i) {
        auto* child = dynamic_cast<TWinControl*>(Parent->Controls(i));
        if (child && child->Visible() && (child->PressByEnter(false) || OfferEnter(child)))
            return true;
    }
    return false;
}

void ShowErrorBox(const std::string& Text) {
    HWND owner = Application->DialogOwner();
    TModalScope modal(owner);
    MessageBoxW(owner, Widen(Text).c_str(), Widen(Application->Title(), CP_ACP).c_str(), MB_OK | MB_ICONERROR);
}

class TApplicationWindow : public TWinControl {
public:
    TApplicationWindow() : TWinControl(nullptr) {
        SetBounds(GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 2, 0, 0);
    }

protected:
    void CreateParams(TCreateParams& Params) override {
        TWinControl::CreateParams(Params);
        Params.WinClassName = "TApplication";
        Params.Style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPSIBLINGS;
        Params.ExStyle = WS_EX_APPWINDOW;
    }

    // What the user does to the taskbar button is meant for the main form.
    LRESULT WndProc(UINT Msg, WPARAM WParam, LPARAM LParam) override {
        TForm* main = Application->MainForm();
        if (Msg == WM_CLOSE) {
            if (main && IsWindowEnabled(main->Handle()))
                main->Close();
            return 0;
        }
        // The windows of a program hear of it in no fixed order.
        if (Msg == WM_ENDSESSION && main)
            return SendMessageA(main->Handle(), Msg, WParam, LParam);
        LRESULT result = TWinControl::WndProc(Msg, WParam, LParam);
        StayEmpty(Msg, WParam, LParam);
        bool restored = Msg == WM_SYSCOMMAND && (WParam & 0xFFF0) == SC_RESTORE;
        if (main && (Msg == WM_SETFOCUS || restored))
            PassActivation(main->Handle());
        return result;
    }

private:
    // A shortcut's "Run: maximised" hits the first window shown, which is this one.
    void StayEmpty(UINT Msg, WPARAM WParam, LPARAM LParam) {
        if (Msg == WM_WINDOWPOSCHANGING && !IsIconic(Handle())) {
            auto* position = reinterpret_cast<WINDOWPOS*>(LParam);
            position->cx = position->cy = 0;
        } else if (Msg == WM_SIZE && WParam == SIZE_MAXIMIZED) {
            ShowWindow(Handle(), SW_RESTORE);
        }
    }

    // To the main form, or to the dialog that blocks it.
    void PassActivation(HWND Main) {
        if (IsIconic(Handle()))
            return;
        HWND target = Main;
        if (!IsWindowEnabled(Main))
            for (HWND wnd : ThreadWindows())
                if (wnd != Handle() && GetAncestor(wnd, GA_ROOTOWNER) == Handle() && IsWindowEnabled(wnd) &&
                    IsWindowVisible(wnd))
                    target = wnd;
        if (IsWindowEnabled(target) && IsWindowVisible(target))
            SetActiveWindow(target);
    }
};

}  // namespace

// TForm

TForm::TForm(TComponent* AOwner) : TWinControl(AOwner) {
    SetVisible(false);
    SetColor(clBtnFace);
}

void TForm::DoCreate() {
    Fire(OnCreate);
}

void TForm::DoDestroy() {
    BeginDestroy();
    RunReporting([this] {
        Hide();
        Fire(OnDestroy);
    });
}

void TForm::FrameStyles(DWORD& Style, DWORD& ExStyle) const {
    Style = WS_POPUP | WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
    ExStyle = BorderStyle == bsDialog ? WS_EX_DLGMODALFRAME : 0;
    if (BorderStyle == bsNone)
        return;
    Style |= WS_CAPTION | (BorderIcons & biSystemMenu ? WS_SYSMENU : 0);
    if (BorderStyle == bsSingle)
        Style |= (BorderIcons & biMinimize ? WS_MINIMIZEBOX : 0) | (BorderIcons & biMaximize ? WS_MAXIMIZEBOX : 0);
    if (BorderIcons & biHelp)
        ExStyle |= WS_EX_CONTEXTHELP;
}

TPoint TForm::FrameSize() const {
    DWORD style, exStyle;
    FrameStyles(style, exStyle);
    RECT r{};
    AdjustWindowRectEx(&r, style, FALSE, exStyle);
    return Point(r.right - r.left, r.bottom - r.top);
}

TRect TForm::ClientRect() const {
    if (HandleAllocated())
        return TWinControl::ClientRect();
    TPoint frame = FrameSize();
    return Rect(0, 0, std::max(Width(), frame.X) - frame.X, std::max(Height(), frame.Y) - frame.Y);
}

void TForm::SetClientSize(int AWidth, int AHeight) {
    TPoint frame = FrameSize();
    SetBounds(Left(), Top(), AWidth + frame.X, AHeight + frame.Y);
}

void TForm::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    TWinControl::SetBounds(ALeft, ATop, AWidth, std::max(AHeight, FMinHeight));
}

void TForm::SetMinHeight(int Value) {
    FMinHeight = Value;
    SetHeight(Height());
}

void TForm::SetFormStyle(TFormStyle Value) {
    FFormStyle = Value;
    if (HandleAllocated())
        SetTopmost(Value == fsStayOnTop);
}

void TForm::SetTopmost(bool Value) {
    HWND wnd = Handle();
    if (IsTopmost(wnd) == Value)
        return;
    // Without its owner for the moment: Wine leaves a window that lies right above its owner topmost.
    HWND owner = SetOwnerWindow(wnd, nullptr);
    SetWindowPos(wnd, Value ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    SetOwnerWindow(wnd, owner);
}

void TForm::CreateParams(TCreateParams& Params) {
    TWinControl::CreateParams(Params);
    Params.WinClassName = "TForm";
    FrameStyles(Params.Style, Params.ExStyle);
    if (FFormStyle == fsStayOnTop)
        Params.ExStyle |= WS_EX_TOPMOST;
    Params.WndParent = Application ? Application->Handle() : nullptr;
}

void TForm::CreateHandle() {
    TWinControl::CreateHandle();
    if (Application && BorderStyle == bsSingle)
        SetIcons(Handle());
    Fire(OnHandleCreated);
}

void TForm::VisibleChanged() {
    if (!Visible())
        return TWinControl::VisibleChanged();
    if (Height() <= 0)
        return;
    if (Position == poScreenCenter)
        SetBounds((GetSystemMetrics(SM_CXSCREEN) - Width()) / 2, (GetSystemMetrics(SM_CYSCREEN) - Height()) / 2,
                  Width(), Height());
    ShowWindow(Handle(), SW_SHOWNORMAL);
}

void TForm::Show() {
    SetVisible(true);
    if (Height() <= 0)
        return;
    BringWindowToTop(Handle());
    SetForegroundWindow(Handle());
}

void TForm::Close() {
    if (FModal)
        SetModalResult(mrCancel);
    else if (IsMainForm(this))
        Application->Terminate();
    else
        Hide();
}

void TForm::SetModalResult(TModalResult Value) {
    FModalResult = Value;
    WakeMessageLoop();
}

TModalResult TForm::ShowModal() {
    if (Visible() || !Application)
        throw EInvalidOperation("Cannot make form '" + Name + "' modal");
    // Owned by the form that it blocks, and topmost if that is, it stays in front of it.
    HWND blocked = Application->DialogOwner();
    SetTopmost(IsTopmost(blocked) || FFormStyle == fsStayOnTop);
    SetOwnerWindow(Handle(), blocked);
    FModalResult = mrNone;
    Show();
    FModal = true;
    {
        // Over before we hide, or the system would activate another program.
        TModalScope modal(Handle());
        while (FModalResult == mrNone && !Application->Terminated())
            Application->HandleMessage();
    }
    FModal = false;
    if (IsWindowVisible(blocked))
        SetActiveWindow(blocked);
    Hide();
    SetOwnerWindow(Handle(), Application->Handle());
    return FModalResult == mrNone ? mrCancel : FModalResult;
}

void TForm::SetMessageHandler(UINT Msg, std::function<void(TMessage&)> Handler) {
    FMessageHandlers[Msg] = std::move(Handler);
}

void TForm::SetBroadcastHandler(const char* MessageName, std::function<void(TMessage&)> Handler) {
    if (UINT msg = RegisterWindowMessageA(MessageName)) {
        // Run as administrator, we would not hear the shell otherwise.
        ChangeWindowMessageFilter(msg, MSGFLT_ADD);
        SetMessageHandler(msg, std::move(Handler));
    }
}

LRESULT TForm::WndProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    // The destruction handler may have freed what the other handlers work on.
    if (auto it = FMessageHandlers.find(Msg); it != FMessageHandlers.end() && !Destroying()) {
        TMessage message{Msg, WParam, LParam};
        it->second(message);
        return message.Result;
    }
    switch (Msg) {
    case WM_CLOSE: Close(); return 0;
    case WM_SYSCOMMAND:
        // The taskbar button is the application's, so that is the window to minimise.
        if ((WParam & 0xFFF0) == SC_MINIMIZE && IsMainForm(this))
            return SendMessageA(Application->Handle(), Msg, WParam, LParam);
        break;
    case WM_SHOWWINDOW:
        // Minimising the application hides only the windows that it owns itself, not their dialogs.
        if (LParam == SW_PARENTCLOSING || LParam == SW_PARENTOPENING) {
            if (!WParam)
                ShowOwnedPopups(Handle(), FALSE);
            DefaultHandler(Msg, WParam, LParam);
            if (WParam)
                ShowOwnedPopups(Handle(), TRUE);
            return 0;
        }
        break;
    case WM_ACTIVATE:
        if (LOWORD(WParam) == WA_INACTIVE && IsChild(Handle(), GetFocus()))
            FLastFocus = GetFocus();
        break;
    case WM_SETFOCUS: RestoreFocus(); return 0;
    }
    return TWinControl::WndProc(Msg, WParam, LParam);
}

void TForm::RestoreFocus() {
    HWND target = IsChild(Handle(), FLastFocus) ? FLastFocus : GetNextDlgTabItem(Handle(), nullptr, FALSE);
    if (target && (GetWindowLongA(target, GWL_STYLE) & WS_TABSTOP))
        SetFocus(target);
}

bool TForm::HandleKey(MSG& Msg) {
    if ((Msg.message == WM_KEYDOWN || Msg.message == WM_SYSKEYDOWN) && RunShortCut(Msg.wParam))
        return true;
    if (Msg.message == WM_KEYDOWN && Msg.wParam == VK_RETURN && PressDefaultButton(Msg.hwnd))
        return true;
    return IsDialogMessageA(Handle(), &Msg);
}

bool TForm::RunShortCut(unsigned Key) {
    auto held = [](int VirtualKey, unsigned Flag) { return GetKeyState(VirtualKey) < 0 ? Flag : 0; };
    TShortCut pressed{Key, held(VK_SHIFT, ssShift) | held(VK_CONTROL, ssCtrl) | held(VK_MENU, ssAlt)};
    for (int i = 0; i < ComponentCount(); ++i)
        if (auto* list = dynamic_cast<TActionList*>(Components(i)); list && list->RunShortCut(pressed))
            return true;
    return false;
}

// Enter presses the button that has the focus, else the default button, unless
// the focused control has a use for it (an open drop-down list).
bool TForm::PressDefaultButton(HWND Focus) {
    TWinControl* focused = FindControl(Focus);
    if (focused && focused->WantsEnter())
        return false;
    return (focused && focused->PressByEnter(true)) || OfferEnter(this);
}

TForm* GetParentForm(TControl* Control) {
    while (Control->Parent())
        Control = Control->Parent();
    return dynamic_cast<TForm*>(Control);
}

// TModalScope

TModalScope::TModalScope(HWND Except) {
    for (HWND wnd : ThreadWindows())
        if (wnd != Except && FormOf(wnd) && IsWindowEnabled(wnd))
            FDisabled.push_back(wnd);
    for (HWND wnd : FDisabled)
        EnableWindow(wnd, FALSE);
}

TModalScope::~TModalScope() {
    for (HWND wnd : FDisabled)
        EnableWindow(wnd, TRUE);
}

// TApplication

TApplication::TApplication() : TComponent(nullptr), FWindow(std::make_unique<TApplicationWindow>()) {
    if (Application)
        throw EInvalidOperation("There is an application object already");
    INITCOMMONCONTROLSEX classes{sizeof(classes), ICC_WIN95_CLASSES};
    InitCommonControlsEx(&classes);
    FIcon = LoadIconA(GetModuleHandleA(nullptr), "MAINICON");
    if (!FIcon)
        FIcon = LoadIconA(nullptr, IDI_APPLICATION);
    Application = this;
    SetIcons(Handle());
    // A window without size has nothing to move, size or maximise.
    for (UINT command : {SC_MOVE, SC_SIZE, SC_MAXIMIZE})
        DeleteMenu(GetSystemMenu(Handle(), FALSE), command, MF_BYCOMMAND);
    FFormerReport = std::exchange(ErrorReport, ShowErrorBox);
}

TApplication::~TApplication() {
    BeginDestroy();
    DestroyComponents();
    ErrorReport = std::move(FFormerReport);
    FWindow.reset();
    Application = nullptr;
}

void TApplication::ComponentRemoved(TComponent* AComponent) {
    if (AComponent == FMainForm)
        FMainForm = nullptr;
}

HWND TApplication::DialogOwner() const {
    if (HWND active = GetActiveWindow(); active && active != Handle() && IsWindowVisible(active))
        return active;
    return FMainForm && FMainForm->Visible() ? FMainForm->Handle() : Handle();
}

void TApplication::Run() {
    if (!FMainForm || FTerminated)
        return;
    // Twice: Windows replaces a program's first command by its shortcut's, and
    // the main form must not open over a minimised or hidden owner.
    ShowWindow(Handle(), SW_SHOWNORMAL);
    ShowWindow(Handle(), SW_SHOWNORMAL);
    FMainForm->Show();
    while (!FTerminated)
        HandleMessage();
}

void TApplication::HandleMessage() {
    MSG msg;
    if (GetMessageA(&msg, nullptr, 0, 0) != -1)
        Dispatch(msg);
}

void TApplication::ProcessMessages() {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
        Dispatch(msg);
}

// No WM_QUIT: left in the queue, it would close an error report shown during shutdown.
void TApplication::Terminate() {
    FTerminated = true;
    WakeMessageLoop();
}

void TApplication::Dispatch(MSG& Msg) {
    if (Msg.message == WM_QUIT) {
        FTerminated = true;
        return;
    }
    RunReporting([&] {
        FHints.Relay(Msg);
        if (Msg.message >= WM_KEYFIRST && Msg.message <= WM_KEYLAST) {
            TForm* form = FormOf(GetAncestor(Msg.hwnd, GA_ROOT));
            if (form && !form->Destroying() && IsWindowEnabled(form->Handle()) && form->HandleKey(Msg))
                return;
        }
        TranslateMessage(&Msg);
        DispatchMessageA(&Msg);
    });
}

// TFileExit

void TFileExit::Execute() {
    if (Application && Application->MainForm())
        Application->MainForm()->Close();
}
