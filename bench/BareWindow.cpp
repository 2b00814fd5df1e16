// What the program's start-up is held against: one read of the table and an empty window of the same size.
#include "bench/Floor.h"

static LRESULT CALLBACK WndProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam) {
    if (Msg == WM_DESTROY)
        PostQuitMessage(0);
    return DefWindowProcA(Wnd, Msg, WParam, LParam);
}

int WINAPI WinMain(HINSTANCE Instance, HINSTANCE, LPSTR, int) {
    if (ReadTableBare() == 0)
        return 1;
    WNDCLASSA type{};
    type.lpfnWndProc = WndProc;
    type.hInstance = Instance;
    type.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    type.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    type.lpszClassName = "BareWindow";
    RegisterClassA(&type);
    CreateWindowA("BareWindow", "Halvenor", WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_VISIBLE, 155, 144, 538, 340,
                  nullptr, nullptr, Instance, nullptr);
    for (MSG msg; GetMessageA(&msg, nullptr, 0, 0) > 0;)
        DispatchMessageA(&msg);
    return 0;
}
