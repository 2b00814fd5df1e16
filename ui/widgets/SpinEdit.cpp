#include "ui/widgets/SpinEdit.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdlib>

constexpr int ButtonsWidth = 16;

TRxSpinEdit::TRxSpinEdit(TComponent* AOwner) : TWinControl(AOwner) {
    SetTabStop(true);
}

void TRxSpinEdit::SetValue(int AValue) {
    FValue = std::clamp(AValue, 0, MaxValue);
    if (HandleAllocated())
        SetWindowTextA(Handle(), std::to_string(FValue).c_str());
}

void TRxSpinEdit::Step(int Delta) {
    SetValue(FValue + Delta);
    SendMessageA(Handle(), EM_SETSEL, 0, -1);
}

void TRxSpinEdit::CreateParams(TCreateParams& Params) {
    TWinControl::CreateParams(Params);
    Params.WinClassName = "TRxSpinEdit";
    Params.SystemClassName = "EDIT";
    Params.Caption = std::to_string(FValue);
    Params.Style |= ES_NUMBER | ES_AUTOHSCROLL;
    Params.ExStyle |= WS_EX_CLIENTEDGE;
}

void TRxSpinEdit::CreateHandle() {
    TWinControl::CreateHandle();
    SendMessageA(Handle(), EM_LIMITTEXT, std::to_string(MaxValue).size(), 0);
    FButtons = CreateWindowExA(0, UPDOWN_CLASSA, nullptr, WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, Handle(), nullptr,
                               GetModuleHandleA(nullptr), nullptr);
    // Its own position is never used; the range only makes up count upwards.
    SendMessageA(FButtons, UDM_SETRANGE32, 0, 2);
    SendMessageA(FButtons, UDM_SETPOS32, 0, 1);
    PlaceButtons();
}

void TRxSpinEdit::PlaceButtons() {
    TRect client = ClientRect();
    MoveWindow(FButtons, client.Right - ButtonsWidth, 0, ButtonsWidth, client.Bottom, TRUE);
    SendMessageA(Handle(), EM_SETMARGINS, EC_RIGHTMARGIN, MAKELPARAM(0, ButtonsWidth));
}

LRESULT TRxSpinEdit::WndProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    if (Msg == WM_KEYDOWN && (WParam == VK_UP || WParam == VK_DOWN)) {
        Step(WParam == VK_UP ? 1 : -1);
        return 0;
    }
    if (Msg == WM_NOTIFY && reinterpret_cast<NMHDR*>(LParam)->code == UDN_DELTAPOS) {
        SetFocus(Handle());
        // By the sign alone: a button held down asks for ever larger steps.
        Step(reinterpret_cast<NMUPDOWN*>(LParam)->iDelta > 0 ? 1 : -1);
        return TRUE;  // the buttons' own position stays
    }
    LRESULT result = TWinControl::WndProc(Msg, WParam, LParam);
    if (Msg == WM_SIZE && FButtons)
        PlaceButtons();
    else if (Msg == WM_KILLFOCUS)
        SetValue(FValue);
    else if (Msg == WM_DESTROY)
        FButtons = nullptr;
    return result;
}

bool TRxSpinEdit::ChildNotify(UINT Msg, WPARAM WParam, LPARAM LParam, LRESULT& Result) {
    if (Msg != WM_COMMAND || HIWORD(WParam) != EN_CHANGE)
        return TWinControl::ChildNotify(Msg, WParam, LParam, Result);
    char text[8] = "";
    GetWindowTextA(Handle(), text, sizeof(text));
    FValue = std::clamp(std::atoi(text), 0, MaxValue);
    return true;
}
