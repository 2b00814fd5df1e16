#include "ui/forms/Hints.h"

#include <commctrl.h>
#include <windowsx.h>

#include "ui/controls/Controls.h"

THintWindow::~THintWindow() {
    if (FTooltip)
        DestroyWindow(FTooltip);
}

void THintWindow::Relay(const MSG& Msg) {
    if (Msg.message < WM_MOUSEFIRST || Msg.message > WM_MOUSELAST)
        return;
    if (Msg.message == WM_MOUSEMOVE) {
        TTool tool;
        if (TWinControl* window = TWinControl::FindControl(Msg.hwnd)) {
            TControl* under = window->ControlAtPos(Point(GET_X_LPARAM(Msg.lParam), GET_Y_LPARAM(Msg.lParam)));
            if (std::string text = under->ShortHint(); !text.empty())
                tool = {Msg.hwnd, under == window ? window->ClientRect() : under->BoundsRect(), text};
        }
        SetTool(tool);
    }
    if (FTool.Window)
        SendMessageA(FTooltip, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&Msg));
}

void THintWindow::SetTool(const TTool& Tool) {
    if (Tool == FTool)
        return;
    if (FTool.Window) {
        SendMessageA(FTooltip, TTM_POP, 0, 0);
        SendTool(TTM_DELTOOLA);
    }
    FTool = Tool;
    if (!FTool.Window)
        return;
    if (!FTooltip)
        FTooltip = CreateWindowExA(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, TOOLTIPS_CLASSA, nullptr,
                                   WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, 0, 0, 0, 0, nullptr, nullptr,
                                   GetModuleHandleA(nullptr), nullptr);
    SendTool(TTM_ADDTOOLA);
}

void THintWindow::SendTool(UINT Msg) {
    TTTOOLINFOA info{};
    info.cbSize = TTTOOLINFOA_V1_SIZE;  // the one size every version of the control takes
    info.hwnd = FTool.Window;
    info.rect = {FTool.Area.Left, FTool.Area.Top, FTool.Area.Right, FTool.Area.Bottom};
    info.lpszText = FTool.Text.data();
    SendMessageA(FTooltip, Msg, 0, reinterpret_cast<LPARAM>(&info));
}
