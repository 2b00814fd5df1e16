#pragma once
// Pop-up hints.
#include <windows.h>

#include <string>

#include "ui/base/Classes.h"

// One tooltip window for the whole program. Its only tool follows the control
// under the mouse, so windowless controls get their hints like any other.
class THintWindow {
public:
    THintWindow() = default;
    ~THintWindow();
    THintWindow(const THintWindow&) = delete;
    THintWindow& operator=(const THintWindow&) = delete;

    // To be given every message of the loop.
    void Relay(const MSG& Msg);

private:
    struct TTool {
        HWND Window = nullptr;
        TRect Area;
        std::string Text;
        friend bool operator==(const TTool&, const TTool&) = default;
    };
    void SetTool(const TTool& Tool);
    void SendTool(UINT Msg);

    HWND FTooltip = nullptr;
    TTool FTool;
};
