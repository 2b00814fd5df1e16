// A windowed control's window: making it, its messages, and keeping it in step with the object.
#include <algorithm>
#include <utility>

#include "ui/base/Errors.h"
#include "ui/base/SysUtils.h"
#include "ui/controls/Controls.h"

namespace {
// Pairs BeginPaint with EndPaint over a C++ scope. PS must stay declared ahead of DC: members are
// initialised in declaration order, so a later PS{} would wipe what BeginPaint has just stored
// there for EndPaint.
struct TPaintScope {
    HWND Wnd;
    PAINTSTRUCT PS{};
    HDC DC;
    explicit TPaintScope(HWND W) : Wnd(W), DC(BeginPaint(W, &PS)) {}
    ~TPaintScope() { EndPaint(Wnd, &PS); }
};
}  // namespace

HWND TWinControl::Handle() {
    HandleNeeded();
    return FHandle;
}

// The parent goes first because a child window needs its parent's handle. The parent's
// CreateHandle calls HandleNeeded on each windowed control it holds, so FHandle may be set on
// return, and the second test prevents a second window.
void TWinControl::HandleNeeded() {
    if (FHandle)
        return;
    if (Parent())
        Parent()->HandleNeeded();  // which makes the windows of its controls, ours too
    if (!FHandle)
        CreateHandle();
}

// Overrides call this first and then replace what differs, as TForm does with the style and the
// owner. Asking for the parent's Handle() can create the parent's window and, through it, this
// control's.
void TWinControl::CreateParams(TCreateParams& Params) {
    Params.WinClassName = "TWinControl";
    Params.Caption = Caption();
    Params.Style =
        WS_CHILD | WS_CLIPCHILDREN | WS_CLIPSIBLINGS | (Visible() ? WS_VISIBLE : 0) | (FTabStop ? WS_TABSTOP : 0);
    Params.X = Left();
    Params.Y = Top();
    Params.Width = std::max(Width(), 0);
    Params.Height = std::max(Height(), 0);
    Params.WndParent = Parent() ? Parent()->Handle() : nullptr;
}

void TWinControl::CreateHandle() {
    TCreateParams p;
    CreateParams(p);
    if (FHandle)
        return;  // making the parent's window made ours
    // Only child windows need a parent; a form replaces the style by WS_POPUP and passes without
    // one.
    if ((p.Style & WS_CHILD) && !p.WndParent)
        ThrowNoParent();
    HINSTANCE instance = GetModuleHandleA(nullptr);
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof(wc);
    WNDPROC systemProc = nullptr;
    // A control based on a system class gets a class of its own: a copy of the system's
    // description, registered under WinClassName with StdWndProc in front. The system's procedure
    // is kept aside and serves as the default handler.
    if (!p.SystemClassName.empty()) {
        WNDCLASSEXA sys{};
        sys.cbSize = sizeof(sys);
        if (!GetClassInfoExA(nullptr, p.SystemClassName.c_str(), &sys))
            throw Exception("No window class " + p.SystemClassName);
        systemProc = sys.lpfnWndProc;
        // The whole description is copied because the system procedure relies on its class's style
        // and extra window bytes.
        wc = sys;
    }
    WNDCLASSEXA existing{};
    existing.cbSize = sizeof(existing);
    // A class is registered once per name, so the ClassStyle of the first control that uses a name
    // holds for the later ones too.
    if (!GetClassInfoExA(instance, p.WinClassName.c_str(), &existing)) {
        if (p.SystemClassName.empty()) {
            wc.style = p.ClassStyle;
            wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
        }
        wc.cbSize = sizeof(wc);
        wc.lpfnWndProc = StdWndProc;
        wc.hInstance = instance;
        wc.lpszClassName = p.WinClassName.c_str();
        wc.lpszMenuName = nullptr;
        if (!RegisterClassExA(&wc) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS)
            throw Exception("Unable to register the window class " + p.WinClassName);
    }
    // Tab goes on into the controls of a container.
    if (!systemProc)
        p.ExStyle |= WS_EX_CONTROLPARENT;
    // Messages of the window's creation already go to the system procedure.
    FDefWndProc = systemProc ? systemProc : DefWindowProcA;
    HWND h = CreateWindowExA(p.ExStyle, p.WinClassName.c_str(), p.Caption.c_str(), p.Style, p.X, p.Y, p.Width, p.Height,
                             p.WndParent, nullptr, instance, this);
    // StdWndProc sets FHandle during WM_NCCREATE and clears it at WM_NCDESTROY, so both tests
    // together tell that the window exists and is still tied to this object.
    if (!h || !FHandle)
        throw Exception("Unable to create the window of control '" + Name + "'");
    SendMessageA(h, WM_SETFONT, reinterpret_cast<WPARAM>(FontHandle(Font())), FALSE);
    // The system may have given the window other bounds than requested. They are read back before
    // the child windows are made and aligned, so that Realign works with the real size.
    UpdateBoundsFromWindow();
    for (TControl* c : FControls)
        if (auto w = dynamic_cast<TWinControl*>(c))
            w->HandleNeeded();
    Realign();
}

// Ties a window to its object: WM_NCCREATE brings the pointer that CreateHandle passed as the last
// argument of CreateWindowExA, and later messages find it in the user data. FHandle is set this
// early because WndProc and DefaultHandler already use it while CreateWindowExA is still running.
LRESULT CALLBACK TWinControl::StdWndProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam) {
    TWinControl* self;
    if (Msg == WM_NCCREATE) {
        self = static_cast<TWinControl*>(reinterpret_cast<CREATESTRUCTA*>(LParam)->lpCreateParams);
        SetWindowLongPtrA(Wnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
        if (self)
            self->FHandle = Wnd;
    } else {
        self = reinterpret_cast<TWinControl*>(GetWindowLongPtrA(Wnd, GWLP_USERDATA));
    }
    // A top-level window gets WM_GETMINMAXINFO before WM_NCCREATE, when no object is known yet.
    if (!self)
        return DefWindowProcA(Wnd, Msg, WParam, LParam);
    // The flag is cleared before the call, since SetWindowTextA sends WM_SETTEXT back into this
    // procedure and would otherwise recurse without end.
    if (std::exchange(self->FTextPending, false))
        SetWindowTextA(Wnd, self->Caption().c_str());
    LRESULT result = 0;
    RunReporting([&] { result = self->WndProc(Msg, WParam, LParam); });
    // This is a window's last message. The object lets go of the handle only after WndProc,
    // because the default handler still needs FHandle for this very message.
    if (Msg == WM_NCDESTROY) {
        SetWindowLongPtrA(Wnd, GWLP_USERDATA, 0);
        self->FreeDeviceContexts();
        self->FHandle = nullptr;
    }
    return result;
}

// A case that returns has dealt with the message; one that breaks leaves it to DefaultHandler.
// System controls take the second way for painting and the mouse, so their own procedure does that
// work.
LRESULT TWinControl::WndProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    switch (Msg) {
    case WM_PAINT:
        if (!IsSystemControl()) {
            TPaintScope paint(FHandle);  // EndPaint also when a painter throws
            PaintHandler(paint.DC);
            return 0;
        }
        break;
    case WM_PRINTCLIENT:
        if (!IsSystemControl()) {
            // The sender supplies the device context in WParam, so there is no BeginPaint here.
            PaintHandler(reinterpret_cast<HDC>(WParam));
            return 0;
        }
        break;
    case WM_ERASEBKGND:
        if (!IsSystemControl())
            return 1;  // PaintWindow covers the client area
        break;
    case WM_WINDOWPOSCHANGED: {
        // Moves and sizes that did not start in SetBounds, such as the user dragging a border,
        // reach the object's bounds here.
        LRESULT r = DefaultHandler(Msg, WParam, LParam);
        UpdateBoundsFromWindow();
        return r;
    }
    case WM_MOUSEMOVE:
    case WM_MOUSELEAVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_LBUTTONUP:
    case WM_CAPTURECHANGED:
        if (!IsSystemControl()) {
            RouteMouse(Msg, LParam);
            return 0;
        }
        break;
    case WM_CONTEXTMENU:
        // Left to the default procedure, the message goes on to the parent.
        if (OpenPopupMenu(LParam))
            return 0;
        break;
    case WM_COMMAND:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORBTN:
    case WM_DRAWITEM: {
        // These messages go to the parent, but the control they concern should answer. WM_DRAWITEM
        // names it in its structure, the others in LParam. A menu's WM_COMMAND has 0 there, finds
        // no control and gets the default handling.
        TWinControl* child = FindControl(Msg == WM_DRAWITEM ? reinterpret_cast<DRAWITEMSTRUCT*>(LParam)->hwndItem
                                                            : reinterpret_cast<HWND>(LParam));
        LRESULT r = 0;
        if (child && child != this && child->ChildNotify(Msg, WParam, LParam, r))
            return r;
        break;
    }
    }
    return DefaultHandler(Msg, WParam, LParam);
}

LRESULT TWinControl::DefaultHandler(UINT Msg, WPARAM WParam, LPARAM LParam) {
    return CallWindowProcA(FDefWndProc, FHandle, Msg, WParam, LParam);
}

// The parent's WndProc hands the colour messages on to the control itself. The result is the brush
// for the background; it comes from the shared cache, so nobody has to delete it.
bool TWinControl::ChildNotify(UINT Msg, WPARAM WParam, LPARAM, LRESULT& Result) {
    if (Msg != WM_CTLCOLORSTATIC && Msg != WM_CTLCOLOREDIT && Msg != WM_CTLCOLORBTN)
        return false;
    HDC dc = reinterpret_cast<HDC>(WParam);
    SetTextColor(dc, ColorToRGB(Font().Color));
    SetBkColor(dc, ColorToRGB(PaintColor()));
    Result = reinterpret_cast<LRESULT>(BrushHandle(PaintColor()));
    return true;
}

TWinControl* TWinControl::FindControl(HWND Wnd) {
    // Another program's window may have a procedure at the same address.
    if (!Wnd || GetWindowThreadProcessId(Wnd, nullptr) != GetCurrentThreadId())
        return nullptr;
    // Only windows of our own classes carry the object in their user data; the
    // class's procedure stays ours even when someone subclasses the window.
    if (reinterpret_cast<WNDPROC>(GetClassLongPtrA(Wnd, GCLP_WNDPROC)) != StdWndProc)
        return nullptr;
    return reinterpret_cast<TWinControl*>(GetWindowLongPtrA(Wnd, GWLP_USERDATA));
}

// Only a control with a parent puts its text off; a form passes its caption on at once, even while
// hidden. StdWndProc delivers postponed text.
void TWinControl::TextChanged() {
    if (!FHandle)
        return;
    // Figures change every second, also in the tray. A control that nobody sees
    // takes its text with its next message, at the latest when it is painted.
    FTextPending = Parent() && !IsWindowVisible(FHandle);
    if (FTextPending)
        return;
    SetWindowTextA(FHandle, Caption().c_str());
    // A system control repaints its new text itself.
    if (!IsSystemControl())
        TControl::TextChanged();
}

void TWinControl::FontChanged() {
    if (FHandle)
        SendMessageA(FHandle, WM_SETFONT, reinterpret_cast<WPARAM>(FontHandle(Font())), TRUE);
    TControl::FontChanged();
}

// SW_SHOWNA shows the window without activating it. An aligned control takes up or frees room, so
// the parent lays out its controls again.
void TWinControl::VisibleChanged() {
    if (FHandle)
        ShowWindow(FHandle, Visible() ? SW_SHOWNA : SW_HIDE);
    if (Parent() && Align() != alNone)
        Parent()->Realign();
}

void TWinControl::SetTabStop(bool Value) {
    FTabStop = Value;
    if (FHandle) {
        LONG style = GetWindowLongA(FHandle, GWL_STYLE);
        SetWindowLongA(FHandle, GWL_STYLE, Value ? style | WS_TABSTOP : style & ~WS_TABSTOP);
    }
}

// Without a window the values are only stored, and CreateParams uses them later. With one, the
// window decides and the object follows.
void TWinControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    if (ALeft == Left() && ATop == Top() && AWidth == Width() && AHeight == Height())
        return;
    if (!FHandle) {
        TControl::SetBounds(ALeft, ATop, AWidth, AHeight);
        return;
    }
    // The window may not take these as they are; its answer comes back through
    // WM_WINDOWPOSCHANGED, and once more here when nothing moved at all.
    SetWindowPos(FHandle, nullptr, ALeft, ATop, std::max(AWidth, 0), std::max(AHeight, 0),
                 SWP_NOZORDER | SWP_NOACTIVATE);
    UpdateBoundsFromWindow();
}

// Copies the window's actual position into the object. The new bounds are stored before
// BoundsChanged runs, and unchanged bounds return early, which ends the round trip when a reaction
// to the change calls SetBounds again.
void TWinControl::UpdateBoundsFromWindow() {
    if (!FHandle)
        return;
    RECT r;
    // A minimised window's own rectangle is not its real size, so the position it will be restored
    // to is used.
    if (IsIconic(FHandle)) {
        WINDOWPLACEMENT wp{};
        wp.length = sizeof(wp);
        GetWindowPlacement(FHandle, &wp);
        r = wp.rcNormalPosition;
    } else {
        GetWindowRect(FHandle, &r);
        // GetParent returns the owner for a popup, hence the style test: only child windows are
        // converted to the parent's client coordinates. With the parent's client area at (100,
        // 200) on the screen, a child at (110, 220) gets Left 10 and Top 20.
        HWND parent = GetParent(FHandle);
        if (parent && (GetWindowLongA(FHandle, GWL_STYLE) & WS_CHILD))
            MapWindowPoints(HWND_DESKTOP, parent, reinterpret_cast<POINT*>(&r), 2);
    }
    int w = r.right - r.left, h = r.bottom - r.top;
    if (r.left == Left() && r.top == Top() && w == Width() && h == Height())
        return;
    TRect old = BoundsRect();
    StoreBounds(r.left, r.top, w, h);
    BoundsChanged(old);
}

TRect TWinControl::ClientRect() const {
    if (!FHandle)
        return TControl::ClientRect();
    TRect r;
    GetClientRect(FHandle, reinterpret_cast<RECT*>(&r));
    return r;
}
