#include "ui/widgets/StdCtrls.h"

#include <algorithm>

// TLabel

TLabel::TLabel(TComponent* AOwner) : TGraphicControl(AOwner) {
    SetParentColor(true);
}

void TLabel::Paint() {
    if (!ParentColor()) {
        Canvas().Brush.Color = PaintColor();
        Canvas().FillRect(ClientRect());
    }
    Canvas().TextRect(ClientRect(), Caption(), Font(), TextAlignFlag(Alignment));
}

void TLabel::TextChanged() {
    FitToText();
    TGraphicControl::TextChanged();
}

void TLabel::FontChanged() {
    FitToText();
    TGraphicControl::FontChanged();
}

void TLabel::FitToText() {
    if (!AutoSize)
        return;
    TPoint size = TextExtent(Caption(), Font());
    SetBounds(Left(), Top(), size.X, size.Y);
}

// TStaticText

TStaticText::TStaticText(TComponent* AOwner) : TWinControl(AOwner) {
    SetParentColor(true);
}

void TStaticText::CreateParams(TCreateParams& Params) {
    TWinControl::CreateParams(Params);
    Params.WinClassName = "TStaticText";
    Params.SystemClassName = "STATIC";
    // Without SS_NOTIFY the mouse passes through, and with it hint and pop-up menu.
    Params.Style |= SS_NOTIFY | SS_NOPREFIX;
    Params.Style |= Alignment == taCenter ? SS_CENTER : Alignment == taRightJustify ? SS_RIGHT : SS_LEFT;
    Params.Style |= BorderStyle == sbsSunken ? SS_SUNKEN : BorderStyle == sbsSingle ? WS_BORDER : 0;
}

// TComboBox

TComboBox::TComboBox(TComponent* AOwner) : TWinControl(AOwner) {
    SetTabStop(true);
}

void TComboBox::AddItem(const std::string& AText, void* AObject) {
    FItems.push_back({AText, AObject});
    if (HandleAllocated())
        SendMessageA(Handle(), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(AText.c_str()));
}

void TComboBox::Clear() {
    FItems.clear();
    FItemIndex = -1;
    if (HandleAllocated())
        SendMessageA(Handle(), CB_RESETCONTENT, 0, 0);
}

int TComboBox::IndexOfObject(const void* AObject) const {
    auto it = std::ranges::find(FItems, AObject, &TItem::Object);
    return it == FItems.end() ? -1 : static_cast<int>(it - FItems.begin());
}

void TComboBox::SetItemIndex(int Value) {
    FItemIndex = Value >= 0 && Value < std::ssize(FItems) ? Value : -1;
    if (HandleAllocated())
        SendMessageA(Handle(), CB_SETCURSEL, FItemIndex, 0);
}

bool TComboBox::DroppedDown() {
    return HandleAllocated() && SendMessageA(Handle(), CB_GETDROPPEDSTATE, 0, 0);
}

// The system takes a combo box's height as that of the field and the open list together.
int TComboBox::DroppedHeight() const {
    constexpr int VisibleItems = 8, Frames = 10;
    return ItemHeight * (1 + VisibleItems) + Frames;
}

void TComboBox::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    TWinControl::SetBounds(ALeft, ATop, AWidth, HandleAllocated() ? DroppedHeight() : AHeight);
}

void TComboBox::CreateParams(TCreateParams& Params) {
    TWinControl::CreateParams(Params);
    Params.WinClassName = "TComboBox";
    Params.SystemClassName = "COMBOBOX";
    Params.Style |= CBS_DROPDOWNLIST | WS_VSCROLL;
    Params.Height = DroppedHeight();
}

void TComboBox::CreateHandle() {
    TWinControl::CreateHandle();
    SendMessageA(Handle(), CB_SETITEMHEIGHT, 0, ItemHeight);
    SendMessageA(Handle(), CB_SETITEMHEIGHT, -1, ItemHeight);  // -1: the closed field
    SetBoundsRect(BoundsRect());
    for (const TItem& item : FItems)
        SendMessageA(Handle(), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.Text.c_str()));
    SetItemIndex(FItemIndex);
}

bool TComboBox::ChildNotify(UINT Msg, WPARAM WParam, LPARAM LParam, LRESULT& Result) {
    if (Msg != WM_COMMAND || HIWORD(WParam) != CBN_SELCHANGE)
        return TWinControl::ChildNotify(Msg, WParam, LParam, Result);
    FItemIndex = static_cast<int>(SendMessageA(Handle(), CB_GETCURSEL, 0, 0));  // CB_ERR (-1) for none
    if (FItemIndex >= 0)
        Fire(OnChange);
    return true;
}

// TButtonControl

TButtonControl::TButtonControl(TComponent* AOwner) : TWinControl(AOwner) {
    SetTabStop(true);
    SetParentColor(true);
}

void TButtonControl::CreateParams(TCreateParams& Params) {
    TWinControl::CreateParams(Params);
    Params.SystemClassName = "BUTTON";
}

bool TButtonControl::ChildNotify(UINT Msg, WPARAM WParam, LPARAM LParam, LRESULT& Result) {
    if (Msg != WM_COMMAND || HIWORD(WParam) != BN_CLICKED)
        return TWinControl::ChildNotify(Msg, WParam, LParam, Result);
    Click();
    return true;
}

// TButton

void TButton::Click() {
    if (TForm* form = GetParentForm(this); form && ModalResult != mrNone)
        form->SetModalResult(ModalResult);
    TButtonControl::Click();
}

bool TButton::PressByEnter(bool Focused) {
    if (!Focused && !Default)
        return false;
    Click();
    return true;
}

void TButton::CreateParams(TCreateParams& Params) {
    TButtonControl::CreateParams(Params);
    Params.WinClassName = "TButton";
    Params.Style |= Default ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
}

// TCheckBox

void TCheckBox::SetChecked(bool Value) {
    if (FChecked == Value)
        return;
    FChecked = Value;
    if (HandleAllocated())
        SendMessageA(Handle(), BM_SETCHECK, FChecked, 0);
    Fire(OnClick);
}

void TCheckBox::CreateParams(TCreateParams& Params) {
    TButtonControl::CreateParams(Params);
    Params.WinClassName = "TCheckBox";
    Params.Style |= BS_CHECKBOX;
}

void TCheckBox::CreateHandle() {
    TButtonControl::CreateHandle();
    SendMessageA(Handle(), BM_SETCHECK, FChecked, 0);
}

// TGroupBox

TGroupBox::TGroupBox(TComponent* AOwner) : TCustomControl(AOwner) {
    SetParentColor(true);
}

void TGroupBox::CreateParams(TCreateParams& Params) {
    TCustomControl::CreateParams(Params);
    Params.WinClassName = "TGroupBox";
    Params.ClassStyle |= CS_HREDRAW | CS_VREDRAW;
}

void TGroupBox::Paint() {
    TCustomControl::Paint();
    TPoint text = TextExtent(Caption(), Font());
    RECT frame{0, text.Y / 2, Width(), Height()};
    DrawEdge(Canvas().Handle(), &frame, EDGE_ETCHED, BF_RECT);
    TRect gap = Bounds(8, 0, text.X, text.Y);
    Canvas().FillRect(gap);
    Canvas().TextRect(gap, Caption(), Font(), DT_SINGLELINE);
}
