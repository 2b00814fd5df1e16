#pragma once
// Real windows, and a user's hands and eyes on them.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/Colors.h"
#include "ui/base/Errors.h"
#include "ui/forms/Forms.h"
#include "ui/widgets/ExtCtrls.h"

inline void PrintTo(const TRect& R, std::ostream* Out) {
    *Out << R.Left << "," << R.Top << " " << R.Width() << "x" << R.Height();
}

// Replaces a seam for the life of the object.
template <class T>
class TReplaced {
public:
    template <class U>
    TReplaced(T& Seam, U Value) : FSeam(Seam), FSaved(std::exchange(Seam, std::move(Value))) {}
    ~TReplaced() { FSeam = std::move(FSaved); }

private:
    T& FSeam;
    T FSaved;
};

// A bare top-level window, for controls that need no form.
class TTestWindow : public TWinControl {
public:
    TTestWindow() : TWinControl(nullptr) { SetBounds(40, 40, 560, 260); }

protected:
    void CreateParams(TCreateParams& Params) override {
        TWinControl::CreateParams(Params);
        Params.WinClassName = "HalvenorTestWindow";
        Params.Style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN | (Visible() ? WS_VISIBLE : 0);
    }
};

inline void Pump() {
    if (Application)
        return Application->ProcessMessages();
    MSG m;
    while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&m);
        DispatchMessageA(&m);
    }
}

// Handles messages until the condition holds; false when it never comes.
inline bool PumpUntil(const std::function<bool()>& Condition) {
    for (DWORD start = GetTickCount(); GetTickCount() - start < 15000; Sleep(5)) {
        Pump();
        if (Condition())
            return true;
    }
    return false;
}

inline COLORREF PixelOf(HWND W, int X, int Y) {
    HDC dc = GetDC(W);
    COLORREF c = GetPixel(dc, X, Y);
    ReleaseDC(W, dc);
    return c;
}

// Paints over a window's client area behind the class library's back.
inline void Scribble(HWND W, COLORREF C) {
    HDC dc = GetDC(W);
    RECT r;
    GetClientRect(W, &r);
    FillRect(dc, &r, BrushHandle(C));
    ReleaseDC(W, dc);
}

// The window that shows the control: its own, or a graphic control's parent's.
inline HWND WindowOf(TControl* Control) {
    auto* windowed = dynamic_cast<TWinControl*>(Control);
    return (windowed ? windowed : Control->Parent())->Handle();
}

// The control's area in WindowOf's client coordinates.
inline TRect AreaOf(TControl* Control) {
    return dynamic_cast<TWinControl*>(Control) ? Control->ClientRect() : Control->BoundsRect();
}

// The box around the control's pixels of that colour, in its own coordinates; empty when it has none.
inline TRect InkOf(TControl* Control, COLORREF Color) {
    TRect area = AreaOf(Control);
    TBitmap shot;
    shot.SetSize(area.Width(), area.Height());
    HDC dc = GetDC(WindowOf(Control));
    BitBlt(shot.Canvas().Handle(), 0, 0, area.Width(), area.Height(), dc, area.Left, area.Top, SRCCOPY);
    ReleaseDC(WindowOf(Control), dc);
    RECT ink{};
    for (int y = 0; y < area.Height(); ++y)
        for (int x = 0; x < area.Width(); ++x)
            if (RECT pixel{x, y, x + 1, y + 1}; shot.Canvas().Pixels(x, y) == Color)
                UnionRect(&ink, &ink, &pixel);
    return Rect(ink.left, ink.top, ink.right, ink.bottom);
}

inline std::string TextOf(HWND W) {
    char text[256] = "";
    GetWindowTextA(W, text, sizeof(text));
    return text;
}

inline std::string MenuText(HMENU Menu, UINT Item, UINT By) {
    char text[64] = "";
    GetMenuStringA(Menu, Item, text, sizeof(text), By);
    return text;
}

inline bool HasStyle(HWND W, DWORD Style) {
    return (GetWindowLongA(W, GWL_STYLE) & Style) == Style;
}

inline bool IsTopmost(HWND W) {
    return GetWindowLongA(W, GWL_EXSTYLE) & WS_EX_TOPMOST;
}

// A visible top-level window of this thread, by its class.
inline HWND FindVisibleWindow(const char* ClassName) {
    HWND w = nullptr;
    while ((w = FindWindowExA(nullptr, w, ClassName, nullptr)))
        if (IsWindowVisible(w) && GetWindowThreadProcessId(w, nullptr) == GetCurrentThreadId())
            break;
    return w;
}

inline std::vector<HWND> TopLevelWindows(DWORD Thread = GetCurrentThreadId()) {
    auto collect = [](HWND Wnd, LPARAM List) CALLBACK -> BOOL {
        reinterpret_cast<std::vector<HWND>*>(List)->push_back(Wnd);
        return TRUE;
    };
    std::vector<HWND> windows;
    EnumThreadWindows(Thread, collect, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

// As Windows does at log-off: it asks every window, then tells every window whether the session does end.
inline void EndSession(const std::vector<HWND>& Windows, bool Ends = true) {
    for (HWND window : Windows)
        EXPECT_TRUE(SendMessageA(window, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF));
    for (HWND window : Windows)
        SendMessageA(window, WM_ENDSESSION, Ends, ENDSESSION_LOGOFF);
}

// Input goes through the system's queue, so focus, capture and disabled windows count.

// Holds the keys down in order, then lets them go.
inline void PressKeys(std::initializer_list<BYTE> Keys) {
    for (BYTE key : Keys)
        keybd_event(key, 0, 0, 0);
    for (auto key = std::rbegin(Keys); key != std::rend(Keys); ++key)
        keybd_event(*key, 0, KEYEVENTF_KEYUP, 0);
    Pump();
}

inline void MoveMouse(HWND W, int X, int Y) {
    POINT p{X, Y};
    ClientToScreen(W, &p);
    SetCursorPos(p.x, p.y);
    mouse_event(MOUSEEVENTF_MOVE, 0, 0, 0, 0);
    Pump();
}

inline void MoveMouseTo(TControl* Control) {
    TRect r = AreaOf(Control);
    MoveMouse(WindowOf(Control), (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
}

inline void MouseButtons(std::initializer_list<DWORD> Events) {
    for (DWORD event : Events)
        mouse_event(event, 0, 0, 0, 0);
    Pump();
}

inline void ClickOn(TControl* Control) {
    MoveMouseTo(Control);
    MouseButtons({MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP});
}

// Acts once from inside a loop that blocks the test (a modal form, a menu, a
// message box), as soon as that loop is ready for it.
class TMeanwhile {
public:
    TMeanwhile(std::function<bool()> Ready, std::function<void()> Act) {
        FTimer.SetInterval(20);
        FTimer.OnTimer = [=, this](TComponent*) {
            if (!Ready())
                return;
            FTimer.SetEnabled(false);
            Done = true;
            Act();
        };
    }
    bool Done = false;

private:
    TTimer FTimer{nullptr};
};

// An application object for one test. An error report that the test does not
// take out of Errors fails it.
class WithApplication : public ::testing::Test {
protected:
    void TearDown() override {
        App.DestroyComponents();
        Pump();
        EXPECT_EQ(Errors, std::vector<std::string>{});
    }

    std::vector<std::string> Errors;
    TApplication App;  // first, since it installs the standard report
    const decltype(ErrorReport) StandardReport = ErrorReport;
    TReplaced<decltype(ErrorReport)> Report{ErrorReport, [this](const std::string& Text) { Errors.push_back(Text); }};
};
