#pragma once
// The real Sorv.exe in a process of its own, seen only through its windows.
#include "tests/support/Files.h"
#include "tests/support/Gui.h"

class TSorvProcess {
public:
    // Waits until its window has the keyboard.
    explicit TSorvProcess(const std::string& Path) {
        STARTUPINFOW startup{};
        startup.cb = sizeof(startup);
        if (!CreateProcessW(Widen(Path).c_str(), nullptr, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                            &FProcess))
            throw std::runtime_error("cannot start " + Path);
        EXPECT_TRUE(PumpUntil([this] { return HasKeyboard(); })) << "its window did not come";
    }
    ~TSorvProcess() {
        TerminateProcess(FProcess.hProcess, 99);
        WaitForSingleObject(FProcess.hProcess, 15000);
        CloseHandle(FProcess.hThread);
        CloseHandle(FProcess.hProcess);
    }
    TSorvProcess(const TSorvProcess&) = delete;
    TSorvProcess& operator=(const TSorvProcess&) = delete;

    std::vector<HWND> Windows() const { return TopLevelWindows(FProcess.dwThreadId); }
    HWND Window(const std::string& Title = "Halvenor") const {
        for (HWND window : Windows())
            if (TextOf(window) == Title)
                return window;
        return nullptr;
    }
    bool HasKeyboard() const {
        GUITHREADINFO info{};
        info.cbSize = sizeof(info);
        return IsWindowVisible(Window()) && GetForegroundWindow() == Window() &&
               GetGUIThreadInfo(FProcess.dwThreadId, &info) && IsChild(Window(), info.hwndFocus);
    }

    // The main window's innermost control at a point of its client area.
    HWND ControlAt(POINT At) const {
        HWND parent = Window();
        for (HWND child; (child = ChildWindowFromPointEx(parent, At, CWP_SKIPINVISIBLE)) && child != parent;
             parent = child)
            MapWindowPoints(parent, child, &At, 1);
        return parent;
    }
    // GetWindowText does not ask another process's controls.
    std::string TextAt(POINT At) const {
        char text[256] = "";
        SendMessageA(ControlAt(At), WM_GETTEXT, sizeof(text), reinterpret_cast<LPARAM>(text));
        return text;
    }

    // Waits for the end; STILL_ACTIVE when it does not come.
    DWORD ExitCode() const {
        DWORD code = STILL_ACTIVE;
        PumpUntil([&] { return GetExitCodeProcess(FProcess.hProcess, &code) && code != STILL_ACTIVE; });
        return code;
    }

private:
    PROCESS_INFORMATION FProcess{};
};
