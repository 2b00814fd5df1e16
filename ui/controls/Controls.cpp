#include "ui/controls/Controls.h"

#include <windowsx.h>

#include <algorithm>
#include <utility>

#include "ui/base/Errors.h"
#include "ui/commands/Menus.h"
#include "ui/base/SysUtils.h"

static std::string NoParentMessage(const std::string& Name) {
    return "Control '" + Name + "' has no parent window";
}

// TControlCanvas

TControlCanvas::~TControlCanvas() {
    FreeHandle();
}

void TControlCanvas::FreeHandle() {
    if (!FDC)
        return;
    SetHandle(nullptr);
    ReleaseDC(FWindow, FDC);
    FDC = nullptr;
    FWindow = nullptr;
}

void TControlCanvas::CreateHandle() {
    HWND window = nullptr;
    HDC dc = FControl->GetDeviceContext(window);
    FWindow = window;
    FDC = dc;
    SetHandle(dc);
}

// TControl

TControl::TControl(TComponent* AOwner) : TComponent(AOwner) {}

TControl::~TControl() {
    BeginDestroy();
    if (FParent)
        FParent->RemoveControl(this);
}

void TControl::SetParent(TWinControl* AParent) {
    if (FParent == AParent)
        return;
    for (TControl* p = AParent; p; p = p->FParent)
        if (p == this)
            throw EInvalidOperation("A control cannot be the parent of itself or of its parents");
    if (FParent)
        FParent->RemoveControl(this);
    if (AParent)
        AParent->InsertControl(this);
}

void TControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    if (ALeft == FLeft && ATop == FTop && AWidth == FWidth && AHeight == FHeight)
        return;
    TRect old = BoundsRect();
    StoreBounds(ALeft, ATop, AWidth, AHeight);
    BoundsChanged(old);
}

void TControl::StoreBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    FLeft = ALeft;
    FTop = ATop;
    FWidth = AWidth;
    FHeight = AHeight;
}

void TControl::BoundsChanged(const TRect& OldBounds) {
    if (FParent) {
        if (FVisible) {
            FParent->InvalidateRect(OldBounds);
            FParent->InvalidateRect(BoundsRect());
        }
        if (FAlign != alNone)
            FParent->Realign();
    }
    Resize();
}

void TControl::Resize() {
    Fire(OnResize);
}

void TControl::SetVisible(bool Value) {
    if (FVisible == Value)
        return;
    FVisible = Value;
    VisibleChanged();
}

void TControl::VisibleChanged() {
    if (!FParent)
        return;
    FParent->InvalidateRect(BoundsRect());
    if (FAlign != alNone)
        FParent->Realign();
}

void TControl::SetAlign(TAlign Value) {
    if (FAlign == Value)
        return;
    FAlign = Value;
    if (FParent)
        FParent->Realign();
}

void TControl::SetColor(TColor Value) {
    FParentColor = false;
    if (FColor == Value)
        return;
    FColor = Value;
    ColorChanged();
}

TColor TControl::PaintColor() const {
    if (FColor != clBtnFace || Tag == SkinExemptTag)
        return FColor;
    const TControl* top = this;
    while (top->FParent)
        top = top->FParent;
    return top->FaceColor();
}

void TControl::ColorChanged() {
    Invalidate();
    if (auto w = dynamic_cast<TWinControl*>(this))
        for (TControl* c : w->FControls)
            c->ParentColorChanged();
}

void TControl::SetParentColor(bool Value) {
    FParentColor = Value;
    ParentColorChanged();
}

void TControl::ParentColorChanged() {
    if (!FParentColor || !FParent || FColor == FParent->FColor)
        return;
    FColor = FParent->FColor;
    ColorChanged();
}

void TControl::SetCaption(const std::string& Value) {
    if (FCaption == Value)
        return;
    FCaption = Value;
    TextChanged();
}

void TControl::TextChanged() {
    Invalidate();
}

void TControl::SetFont(const TFont& Value) {
    FParentFont = false;
    if (FFont == Value)
        return;
    FFont = Value;
    FontChanged();
}

void TControl::SetFontColor(TColor Value) {
    TFont f = FFont;
    f.Color = Value;
    SetFont(f);
}

void TControl::FontChanged() {
    Invalidate();
    if (auto w = dynamic_cast<TWinControl*>(this))
        for (TControl* c : w->FControls)
            c->ParentFontChanged();
}

void TControl::SetParentFont(bool Value) {
    FParentFont = Value;
    ParentFontChanged();
}

void TControl::ParentFontChanged() {
    if (!FParentFont || !FParent || FFont == FParent->FFont)
        return;
    FFont = FParent->FFont;
    FontChanged();
}

std::string TControl::ShortHint() const {
    std::string hint;
    bool shown = false;
    for (const TControl* c = this; c; c = c->FParent) {
        if (hint.empty())
            hint = c->OwnHint();
        shown = shown || c->ShowHint;
    }
    return shown ? hint.substr(0, hint.find('|')) : std::string();
}

void TControl::Invalidate() {
    if (FParent && FVisible)
        FParent->InvalidateRect(BoundsRect());
}

HDC TControl::GetDeviceContext(HWND& Window) {
    if (!FParent)
        throw EInvalidOperation(NoParentMessage(Name));
    HWND parent = FParent->Handle();
    HDC dc = GetDC(parent);
    if (!dc)
        throw Exception("No device context for control '" + Name + "'");
    SetViewportOrgEx(dc, FLeft, FTop, nullptr);
    IntersectClipRect(dc, 0, 0, std::max(FWidth, 0), std::max(FHeight, 0));
    Window = parent;
    return dc;
}

// TWinControl

TWinControl::TWinControl(TComponent* AOwner) : TControl(AOwner) {}

TWinControl::~TWinControl() {
    BeginDestroy();
    // The platform's way: what is still on this control goes with it, newest first.
    FTabList.clear();
    FHot = FPressed = nullptr;
    while (!FControls.empty()) {
        TControl* c = FControls.back();
        FControls.pop_back();
        c->FParent = nullptr;
        delete c;
    }
    if (FHandle) {
        // The rest of the object is gone: its messages go to the class's own
        // procedure, which for a system class has things to free.
        HWND h = FHandle;
        SetWindowLongPtrA(h, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(FDefWndProc));
        SetWindowLongPtrA(h, GWLP_USERDATA, 0);
        FHandle = nullptr;
        DestroyWindow(h);
    }
    if (Parent())
        Parent()->RemoveControl(this);
}

TControl* TWinControl::Controls(int Index) const {
    if (Index < 0 || Index >= ControlCount())
        throw std::out_of_range("Control index out of bounds (" + std::to_string(Index) + ")");
    return FControls[Index];
}

TControl* TWinControl::ControlAtPos(TPoint Pos) {
    for (auto it = FControls.rbegin(); it != FControls.rend(); ++it)
        if (dynamic_cast<TGraphicControl*>(*it) && (*it)->Visible() && (*it)->BoundsRect().Contains(Pos))
            return *it;
    return this;
}

HWND TWinControl::Handle() {
    HandleNeeded();
    return FHandle;
}

void TWinControl::HandleNeeded() {
    if (FHandle)
        return;
    if (Parent())
        Parent()->HandleNeeded();  // which makes the windows of its controls, ours too
    if (!FHandle)
        CreateHandle();
}

void TWinControl::CreateParams(TCreateParams& Params) {
    Params.WinClassName = "TWinControl";
    Params.Caption = Caption();
    Params.Style = WS_CHILD | WS_CLIPCHILDREN | WS_CLIPSIBLINGS | (Visible() ? WS_VISIBLE : 0) |
                   (FTabStop ? WS_TABSTOP : 0);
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
    if ((p.Style & WS_CHILD) && !p.WndParent)
        throw EInvalidOperation(NoParentMessage(Name));
    HINSTANCE instance = GetModuleHandleA(nullptr);
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof(wc);
    WNDPROC systemProc = nullptr;
    if (!p.SystemClassName.empty()) {
        WNDCLASSEXA sys{};
        sys.cbSize = sizeof(sys);
        if (!GetClassInfoExA(nullptr, p.SystemClassName.c_str(), &sys))
            throw Exception("No window class " + p.SystemClassName);
        systemProc = sys.lpfnWndProc;
        wc = sys;
    }
    WNDCLASSEXA existing{};
    existing.cbSize = sizeof(existing);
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
    HWND h = CreateWindowExA(p.ExStyle, p.WinClassName.c_str(), p.Caption.c_str(), p.Style, p.X,
                             p.Y, p.Width, p.Height, p.WndParent, nullptr, instance, this);
    if (!h || !FHandle)
        throw Exception("Unable to create the window of control '" + Name + "'");
    SendMessageA(h, WM_SETFONT, reinterpret_cast<WPARAM>(FontHandle(Font())), FALSE);
    UpdateBoundsFromWindow();
    for (TControl* c : FControls)
        if (auto w = dynamic_cast<TWinControl*>(c))
            w->HandleNeeded();
    ApplyTabOrder();
    Realign();
}

void TWinControl::DestroyHandle() {
    if (!FHandle)
        return;
    FreeDeviceContexts();
    DestroyWindow(FHandle);  // WM_NCDESTROY clears the handles, ours and the children's
    FHandle = nullptr;
}

void TWinControl::FreeDeviceContexts() {
    for (TControl* c : FControls)
        if (auto g = dynamic_cast<TGraphicControl*>(c))
            g->FCanvas->FreeHandle();
}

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
    if (!self)
        return DefWindowProcA(Wnd, Msg, WParam, LParam);
    LRESULT result = 0;
    RunReporting([&] { result = self->WndProc(Msg, WParam, LParam); });
    if (Msg == WM_NCDESTROY) {
        SetWindowLongPtrA(Wnd, GWLP_USERDATA, 0);
        self->FreeDeviceContexts();
        self->FHandle = nullptr;
    }
    return result;
}

namespace {
struct TPaintScope {
    HWND Wnd;
    PAINTSTRUCT PS{};
    HDC DC;
    explicit TPaintScope(HWND W) : Wnd(W), DC(BeginPaint(W, &PS)) {}
    ~TPaintScope() { EndPaint(Wnd, &PS); }
};
}  // namespace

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
            PaintHandler(reinterpret_cast<HDC>(WParam));
            return 0;
        }
        break;
    case WM_ERASEBKGND:
        if (!IsSystemControl())
            return 1;  // PaintWindow covers the client area
        break;
    case WM_WINDOWPOSCHANGED: {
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

bool TWinControl::ChildNotify(UINT Msg, WPARAM WParam, LPARAM, LRESULT& Result) {
    if (Msg != WM_CTLCOLORSTATIC && Msg != WM_CTLCOLOREDIT && Msg != WM_CTLCOLORBTN)
        return false;
    HDC dc = reinterpret_cast<HDC>(WParam);
    SetTextColor(dc, ColorToRGB(Font().Color));
    SetBkColor(dc, ColorToRGB(PaintColor()));
    Result = reinterpret_cast<LRESULT>(BrushHandle(PaintColor()));
    return true;
}

// Graphic controls have no window, so their mouse messages arrive here.
void TWinControl::RouteMouse(UINT Msg, LPARAM LParam) {
    if (Msg == WM_MOUSELEAVE)
        return SetMouseState(nullptr, FPressed);
    if (Msg == WM_CAPTURECHANGED)
        return SetMouseState(FHot, nullptr);
    auto* under = dynamic_cast<TGraphicControl*>(ControlAtPos(Point(GET_X_LPARAM(LParam), GET_Y_LPARAM(LParam))));
    if (Msg == WM_MOUSEMOVE) {
        SetMouseState(under, FPressed);
        if (under) {
            TRACKMOUSEEVENT leave{sizeof(leave), TME_LEAVE, FHandle, 0};
            TrackMouseEvent(&leave);
        }
    } else if (Msg == WM_LBUTTONUP) {
        TGraphicControl* pressed = FPressed;
        if (!pressed)
            return;
        // Not hot either: the click may open a dialog or hide the window.
        SetMouseState(nullptr, nullptr);
        ReleaseCapture();
        if (pressed == under)
            pressed->Click();
    } else if (under) {
        SetCapture(FHandle);
        SetMouseState(under, under);
    }
}

void TWinControl::SetMouseState(TGraphicControl* Hot, TGraphicControl* Pressed) {
    if (Hot == FHot && Pressed == FPressed)
        return;
    for (TGraphicControl* c : {std::exchange(FHot, Hot), std::exchange(FPressed, Pressed), Hot, Pressed})
        if (c)
            c->MouseStateChanged();
}

bool TWinControl::OpenPopupMenu(LPARAM ScreenPos) {
    POINT screen{GET_X_LPARAM(ScreenPos), GET_Y_LPARAM(ScreenPos)};
    TPopupMenu* menu = nullptr;
    if (ScreenPos == -1) {  // by the keyboard
        screen = {0, 0};
        ClientToScreen(FHandle, &screen);
    } else {
        POINT client = screen;
        ScreenToClient(FHandle, &client);
        TPoint pos = Point(client.x, client.y);
        if (!Parent() && !ClientRect().Contains(pos))
            return false;  // the title bar has the system menu
        menu = ControlAtPos(pos)->PopupMenu;
    }
    if (!menu)
        menu = PopupMenu;
    if (menu)
        menu->Popup(GetAncestor(FHandle, GA_ROOT), screen.x, screen.y);
    return menu != nullptr;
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

void TWinControl::TextChanged() {
    if (FHandle)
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

void TWinControl::SetTabStop(bool Value) {
    FTabStop = Value;
    if (FHandle) {
        LONG style = GetWindowLongA(FHandle, GWL_STYLE);
        SetWindowLongA(FHandle, GWL_STYLE, Value ? style | WS_TABSTOP : style & ~WS_TABSTOP);
    }
}

int TWinControl::TabOrder() const {
    if (!Parent())
        return -1;
    const auto& list = Parent()->FTabList;
    auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

void TWinControl::SetTabOrder(int Value) {
    if (!Parent())
        return;
    auto& list = Parent()->FTabList;
    auto it = std::find(list.begin(), list.end(), this);
    if (it == list.end())
        return;
    list.erase(it);
    Value = std::clamp(Value, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + Value, this);
    Parent()->ApplyTabOrder();
}

// Tab moves through sibling windows in their z-order, so the windows follow the list.
void TWinControl::ApplyTabOrder() {
    if (!FHandle)
        return;
    HWND after = HWND_TOP;
    for (TWinControl* c : FTabList) {
        if (!c->FHandle)
            continue;
        SetWindowPos(c->FHandle, after, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
        after = c->FHandle;
    }
}

LRESULT TWinControl::DefaultHandler(UINT Msg, WPARAM WParam, LPARAM LParam) {
    return CallWindowProcA(FDefWndProc, FHandle, Msg, WParam, LParam);
}

void TWinControl::PaintHandler(HDC DC) {
    PaintWindow(DC);
    PaintControls(DC);
}

void TWinControl::PaintWindow(HDC DC) {
    TRect r = ClientRect();
    ::FillRect(DC, reinterpret_cast<RECT*>(&r), BrushHandle(PaintColor()));
}

void TWinControl::PaintControls(HDC DC) {
    // By index: a painter may change the list.
    for (size_t i = 0; i < FControls.size(); ++i) {
        auto g = dynamic_cast<TGraphicControl*>(FControls[i]);
        if (!g || !g->Visible() || g->Width() <= 0 || g->Height() <= 0)
            continue;
        TRect bounds = g->BoundsRect();
        if (!RectVisible(DC, reinterpret_cast<RECT*>(&bounds)))
            continue;
        struct TLend {
            HDC DC;
            int Saved;
            TControlCanvas& Canvas;
            ~TLend() {
                Canvas.SetHandle(nullptr);
                RestoreDC(DC, Saved);
            }
        } lend{DC, SaveDC(DC), *g->FCanvas};
        OffsetViewportOrgEx(DC, g->Left(), g->Top(), nullptr);
        IntersectClipRect(DC, 0, 0, g->Width(), g->Height());
        g->FCanvas->FreeHandle();
        g->FCanvas->SetHandle(DC);
        g->Paint();
    }
}

void TWinControl::SetParent(TWinControl* AParent) {
    if (Parent() == AParent)
        return;
    TControl::SetParent(AParent);
    if (FHandle) {
        if (AParent && AParent->HandleAllocated()) {
            ::SetParent(FHandle, AParent->FHandle);
            UpdateBoundsFromWindow();
        } else {
            DestroyHandle();  // a child window cannot live without its parent's
        }
    } else if (AParent && AParent->HandleAllocated()) {
        HandleNeeded();
    }
}

void TWinControl::InsertControl(TControl* AControl) {
    FControls.push_back(AControl);
    AControl->FParent = this;
    if (auto w = dynamic_cast<TWinControl*>(AControl))
        FTabList.push_back(w);
    AControl->ParentFontChanged();
    AControl->ParentColorChanged();
    if (!dynamic_cast<TWinControl*>(AControl) && AControl->Visible())
        InvalidateRect(AControl->BoundsRect());
    if (AControl->Align() != alNone)
        Realign();
}

void TWinControl::RemoveControl(TControl* AControl) {
    auto it = std::find(FControls.begin(), FControls.end(), AControl);
    if (it == FControls.end())
        return;
    if (auto g = dynamic_cast<TGraphicControl*>(AControl))
        g->FCanvas->FreeHandle();
    if (!dynamic_cast<TWinControl*>(AControl) && AControl->Visible())
        InvalidateRect(AControl->BoundsRect());
    if (FHot == AControl)
        FHot = nullptr;
    if (FPressed == AControl)
        FPressed = nullptr;
    FControls.erase(it);
    FTabList.erase(std::remove(FTabList.begin(), FTabList.end(), AControl), FTabList.end());
    AControl->FParent = nullptr;
    if (AControl->Align() != alNone && AControl->Visible())
        Realign();
}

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

void TWinControl::UpdateBoundsFromWindow() {
    if (!FHandle)
        return;
    RECT r;
    if (IsIconic(FHandle)) {
        WINDOWPLACEMENT wp{};
        wp.length = sizeof(wp);
        GetWindowPlacement(FHandle, &wp);
        r = wp.rcNormalPosition;
    } else {
        GetWindowRect(FHandle, &r);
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

void TWinControl::BoundsChanged(const TRect& OldBounds) {
    if (Parent() && Align() != alNone)
        Parent()->Realign();
    if (OldBounds.Width() != Width() || OldBounds.Height() != Height())
        Realign();
    Resize();
}

void TWinControl::VisibleChanged() {
    if (FHandle)
        ShowWindow(FHandle, Visible() ? SW_SHOWNA : SW_HIDE);
    if (Parent() && Align() != alNone)
        Parent()->Realign();
}

TRect TWinControl::ClientRect() const {
    if (!FHandle)
        return TControl::ClientRect();
    TRect r;
    GetClientRect(FHandle, reinterpret_cast<RECT*>(&r));
    return r;
}

void TWinControl::Invalidate() {
    if (FHandle)
        ::InvalidateRect(FHandle, nullptr, TRUE);
}

void TWinControl::InvalidateRect(const TRect& Rect) {
    if (FHandle)
        ::InvalidateRect(FHandle, reinterpret_cast<const RECT*>(&Rect), TRUE);
}

void TWinControl::Update() {
    if (FHandle)
        UpdateWindow(FHandle);
}

HDC TWinControl::GetDeviceContext(HWND& Window) {
    HWND h = Handle();
    HDC dc = GetDC(h);
    if (!dc)
        throw Exception("No device context for control '" + Name + "'");
    Window = h;
    return dc;
}

void TWinControl::Realign() {
    // Docking needs the client area, which only the window knows; the window's
    // creation docks once it is there. Requests made while docking are dropped.
    if (Destroying() || !FHandle || FAligning)
        return;
    if (FAlignLevel > 0) {
        FAlignPending = true;
        return;
    }
    FAligning = true;
    try {
        TRect r = ClientRect();
        AdjustClientRect(r);
        AlignControls(r);
    } catch (...) {
        FAligning = false;
        throw;
    }
    FAligning = false;
    FAlignPending = false;
}

void TWinControl::EnableAlign() {
    if (FAlignLevel > 0 && --FAlignLevel == 0 && FAlignPending)
        Realign();
}

void TWinControl::AlignControls(TRect R) {
    static const TAlign order[] = {alTop, alBottom, alLeft, alRight, alClient};
    for (TAlign a : order) {
        std::vector<TControl*> list;
        for (TControl* c : FControls)
            if (c->Align() == a && c->Visible())
                list.push_back(c);
        // Controls of one side keep the order of their places, nearest the edge first.
        auto key = [a](const TControl* c) {
            switch (a) {
            case alTop: return c->Top();
            case alBottom: return -(c->Top() + c->Height());
            case alLeft: return c->Left();
            case alRight: return -(c->Left() + c->Width());
            default: return 0;
            }
        };
        std::stable_sort(list.begin(), list.end(),
                         [&](const TControl* x, const TControl* y) { return key(x) < key(y); });
        for (TControl* c : list) {
            int w = std::max(R.Width(), 0), h = std::max(R.Height(), 0);
            switch (a) {
            case alTop:
                c->SetBounds(R.Left, R.Top, w, c->Height());
                R.Top += c->Height();
                break;
            case alBottom:
                c->SetBounds(R.Left, R.Bottom - c->Height(), w, c->Height());
                R.Bottom -= c->Height();
                break;
            case alLeft:
                c->SetBounds(R.Left, R.Top, c->Width(), h);
                R.Left += c->Width();
                break;
            case alRight:
                c->SetBounds(R.Right - c->Width(), R.Top, c->Width(), h);
                R.Right -= c->Width();
                break;
            default:
                c->SetBounds(R.Left, R.Top, w, h);
                break;
            }
        }
    }
}

// TGraphicControl

TGraphicControl::TGraphicControl(TComponent* AOwner)
    : TControl(AOwner), FCanvas(std::make_unique<TControlCanvas>(this)) {}

TGraphicControl::~TGraphicControl() {
    BeginDestroy();
    FCanvas->FreeHandle();
    if (Parent())
        Parent()->RemoveControl(this);
}

void TGraphicControl::BoundsChanged(const TRect& OldBounds) {
    FCanvas->FreeHandle();  // its origin and clip were for the old bounds
    TControl::BoundsChanged(OldBounds);
}

// TCustomControl

TCustomControl::TCustomControl(TComponent* AOwner)
    : TWinControl(AOwner), FCanvas(std::make_unique<TControlCanvas>(this)) {}

TCustomControl::~TCustomControl() {
    FCanvas->FreeHandle();
}

void TCustomControl::Paint() {
    Canvas().Brush.Color = PaintColor();
    Canvas().FillRect(ClientRect());
}

void TCustomControl::PaintWindow(HDC DC) {
    struct TLend {
        TControlCanvas& Canvas;
        ~TLend() { Canvas.SetHandle(nullptr); }
    } lend{*FCanvas};
    FCanvas->FreeHandle();
    FCanvas->SetHandle(DC);
    Paint();
}

void TCustomControl::FreeDeviceContexts() {
    TWinControl::FreeDeviceContexts();
    FCanvas->FreeHandle();
}
