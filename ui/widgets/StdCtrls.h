#pragma once
// The standard controls. Their plain fields belong to the layout: set them
// before the control is first shown.
#include "ui/controls/Controls.h"
#include "ui/forms/Forms.h"

// Text on its parent's background.
class TLabel : public TGraphicControl {
public:
    explicit TLabel(TComponent* AOwner);

    TAlignment Alignment = taLeftJustify;
    // While true the size follows the text and the font.
    bool AutoSize = true;

protected:
    void Paint() override;
    void TextChanged() override;
    void FontChanged() override;

private:
    void FitToText();
};

enum TStaticBorderStyle { sbsNone, sbsSingle, sbsSunken };

// Text in a window of its own.
class TStaticText : public TWinControl {
public:
    explicit TStaticText(TComponent* AOwner);

    TAlignment Alignment = taLeftJustify;
    TStaticBorderStyle BorderStyle = sbsNone;

protected:
    void CreateParams(TCreateParams& Params) override;
};

// A drop-down list: choice only, no typing, entries in the order added. It can
// be filled before it has a window. The system decides its height, from ItemHeight.
class TComboBox : public TWinControl {
public:
    struct TItem {
        std::string Text;
        void* Object = nullptr;  // not owned
    };

    explicit TComboBox(TComponent* AOwner);

    int ItemHeight = 13;
    // Raised by the user's pick alone, never by SetItemIndex.
    TNotifyEvent OnChange;

    const std::vector<TItem>& Items() const { return FItems; }
    void AddItem(const std::string& AText, void* AObject = nullptr);
    void Clear();
    // The first entry that carries the object, or -1.
    int IndexOfObject(const void* AObject) const;
    // -1 when nothing is selected; setting an index without an entry selects nothing.
    int ItemIndex() const { return FItemIndex; }
    void SetItemIndex(int Value);
    bool DroppedDown();
    bool WantsEnter() override { return DroppedDown(); }

    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;

protected:
    void CreateParams(TCreateParams& Params) override;
    void CreateHandle() override;
    bool ChildNotify(UINT Msg, WPARAM WParam, LPARAM LParam, LRESULT& Result) override;

private:
    int DroppedHeight() const;
    std::vector<TItem> FItems;
    int FItemIndex = -1;
};

// What push buttons and check boxes share: the system's button class.
class TButtonControl : public TWinControl {
public:
    explicit TButtonControl(TComponent* AOwner);

    TNotifyEvent OnClick;
    // What a press by the user does.
    virtual void Click() { Fire(OnClick); }

protected:
    void CreateParams(TCreateParams& Params) override;
    bool ChildNotify(UINT Msg, WPARAM WParam, LPARAM LParam, LRESULT& Result) override;
};

class TButton : public TButtonControl {
public:
    using TButtonControl::TButtonControl;

    // Enter presses it unless another button has the focus.
    bool Default = false;
    // Given to the form by a press, unless mrNone.
    TModalResult ModalResult = mrNone;

    void Click() override;
    bool PressByEnter(bool Focused) override;

protected:
    void CreateParams(TCreateParams& Params) override;
};

class TCheckBox : public TButtonControl {
public:
    using TButtonControl::TButtonControl;

    bool Checked() const { return FChecked; }
    // Raises OnClick when, and only when, the state changes.
    void SetChecked(bool Value);
    void Click() override { SetChecked(!FChecked); }

protected:
    void CreateParams(TCreateParams& Params) override;
    void CreateHandle() override;

private:
    bool FChecked = false;
};

// A captioned frame that holds other controls.
class TGroupBox : public TCustomControl {
public:
    explicit TGroupBox(TComponent* AOwner);

protected:
    void CreateParams(TCreateParams& Params) override;
    void Paint() override;
};
