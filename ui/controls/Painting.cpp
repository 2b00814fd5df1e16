// Painting: the canvases of controls, and the controls that draw through them.
#include <algorithm>

#include "ui/base/SysUtils.h"
#include "ui/controls/Controls.h"

TControlCanvas::~TControlCanvas() {
    FreeHandle();
}

void TControlCanvas::FreeHandle() {
    // A context lent by a painter is set through SetHandle alone and leaves FDC null, so it is not
    // released here.
    if (!FDC)
        return;
    SetHandle(nullptr);
    ReleaseDC(FWindow, FDC);
    FDC = nullptr;
    FWindow = nullptr;
}

void TControlCanvas::CreateHandle() {
    HWND window = nullptr;
    // Received in locals, so that if this throws, the canvas does not record a window or context
    // it never got.
    HDC dc = FControl->GetDeviceContext(window);
    FWindow = window;
    FDC = dc;
    SetHandle(dc);
}

TColor TControl::PaintColor() const {
    // Only the button face is replaced by a skin; any other colour, and a control with the exempt
    // tag, shows as it is.
    if (FColor != clBtnFace || Tag == SkinExemptTag)
        return FColor;
    const TControl* top = this;
    while (top->FParent)
        top = top->FParent;
    return top->FaceColor();
}

void TControl::Invalidate() {
    if (FParent && FVisible)
        FParent->InvalidateRect(BoundsRect());
}

HDC TControl::GetDeviceContext(HWND& Window) {
    if (!FParent)
        ThrowNoParent();
    // Makes the parent's window if there is none yet, so drawing can be what first creates it.
    HWND parent = FParent->Handle();
    HDC dc = GetDC(parent);
    if (!dc)
        throw Exception("No device context for control '" + Name + "'");
    // The origin moves first, since the clip is given in the moved coordinates. For a control of
    // 50 by 20 at (30, 10), drawing at (0, 0) lands on (30, 10) and the clip spans 30 to 80 across
    // and 10 to 30 down. Negative sizes count as 0 and let nothing through.
    SetViewportOrgEx(dc, FLeft, FTop, nullptr);
    IntersectClipRect(dc, 0, 0, std::max(FWidth, 0), std::max(FHeight, 0));
    Window = parent;
    return dc;
}

HDC TWinControl::GetDeviceContext(HWND& Window) {
    HWND h = Handle();
    HDC dc = GetDC(h);
    if (!dc)
        throw Exception("No device context for control '" + Name + "'");
    Window = h;
    return dc;
}

void TWinControl::FreeDeviceContexts() {
    for (TControl* c : FControls)
        if (auto g = dynamic_cast<TGraphicControl*>(c))
            g->FCanvas->FreeHandle();
}

void TWinControl::Invalidate() {
    if (FHandle)
        ::InvalidateRect(FHandle, nullptr, TRUE);
}

void TWinControl::InvalidateRect(const TRect& Rect) {
    // The cast relies on TRect having the same layout as RECT.
    if (FHandle)
        ::InvalidateRect(FHandle, reinterpret_cast<const RECT*>(&Rect), TRUE);
}

void TWinControl::Update() {
    if (FHandle)
        UpdateWindow(FHandle);
}

void TWinControl::PaintHandler(HDC DC) {
    // The surface goes first, as its fill would cover the graphic controls.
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
        // Tested before the origin moves, while the context still uses the parent's coordinates,
        // which are those of the bounds.
        if (!RectVisible(DC, reinterpret_cast<RECT*>(&bounds)))
            continue;
        struct TLend {
            HDC DC;
            int Saved;
            TControlCanvas& Canvas;
            // Runs even when Paint throws: the canvas lets go of the context, then the origin and
            // clip return to the parent's for the next control.
            ~TLend() {
                Canvas.SetHandle(nullptr);
                RestoreDC(DC, Saved);
            }
        } lend{DC, SaveDC(DC), *g->FCanvas};
        // Added to the origin the context came with, not set outright, so a context that already
        // has an offset keeps it.
        OffsetViewportOrgEx(DC, g->Left(), g->Top(), nullptr);
        IntersectClipRect(DC, 0, 0, g->Width(), g->Height());
        // Gives back the canvas's own context before lending this one. With FDC still set, a
        // FreeHandle during painting would take the lent context away.
        g->FCanvas->FreeHandle();
        g->FCanvas->SetHandle(DC);
        g->Paint();
    }
}

TGraphicControl::TGraphicControl(TComponent* AOwner)
    : TControl(AOwner), FCanvas(std::make_unique<TControlCanvas>(this)) {}

TGraphicControl::~TGraphicControl() {
    BeginDestroy();
    FCanvas->FreeHandle();
    // Done here because RemoveControl still finds a TGraphicControl; in the base destructor its
    // cast would fail.
    if (Parent())
        Parent()->RemoveControl(this);
}

void TGraphicControl::BoundsChanged(const TRect& OldBounds) {
    FCanvas->FreeHandle();  // its origin and clip were for the old bounds
    TControl::BoundsChanged(OldBounds);
}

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
        // Ends the loan even when Paint throws. This method moves neither origin nor clip, so it
        // has none to restore.
        ~TLend() { Canvas.SetHandle(nullptr); }
    } lend{*FCanvas};
    FCanvas->FreeHandle();
    FCanvas->SetHandle(DC);
    Paint();
}

void TCustomControl::FreeDeviceContexts() {
    // The base gives back the contexts of the graphic controls on this window; the control's own
    // canvas draws on the same window and must follow.
    TWinControl::FreeDeviceContexts();
    FCanvas->FreeHandle();
}
