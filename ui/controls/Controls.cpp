// A control's properties and its place among parents and children.
#include "ui/controls/Controls.h"

#include <algorithm>

#include "ui/base/SysUtils.h"

TControl::TControl(TComponent* AOwner) : TComponent(AOwner) {}

TControl::~TControl() {
    BeginDestroy();
    // The destructors of TWinControl and TGraphicControl have already left the parent by now,
    // while the casts in RemoveControl could still tell what they were.
    if (FParent)
        FParent->RemoveControl(this);
}

void TControl::SetParent(TWinControl* AParent) {
    if (FParent == AParent)
        return;
    // Walks up from the new parent. If B lies in A, moving A into B meets A on the second step and
    // throws, before either list has changed. With nullptr there is nothing to walk.
    for (TControl* p = AParent; p; p = p->FParent)
        if (p == this)
            throw EInvalidOperation("A control cannot be the parent of itself or of its parents");
    if (FParent)
        FParent->RemoveControl(this);
    if (AParent)
        AParent->InsertControl(this);
}

void TControl::ThrowNoParent() const {
    throw EInvalidOperation("Control '" + Name + "' has no parent window");
}

void TControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    if (ALeft == FLeft && ATop == FTop && AWidth == FWidth && AHeight == FHeight)
        return;
    // Taken before the new bounds are stored, because the area the control leaves has to be
    // repainted as well as the one it moves to.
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
        // When the parent's own docking made this change, its Realign drops the request, so the
        // two do not call each other without end.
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

void TControl::SetColor(TColor Value) {
    // Cleared before the comparison: even setting the colour the control already shows must stop
    // it from following the parent.
    FParentColor = false;
    if (FColor == Value)
        return;
    FColor = Value;
    ColorChanged();
}

// Goes down the tree together with ParentColorChanged: each child that follows its parent takes
// the colour and passes it on. The descent stops at a child with a colour of its own, and at one
// that already has the new colour.
void TControl::ColorChanged() {
    Invalidate();
    if (auto w = dynamic_cast<TWinControl*>(this))
        for (TControl* c : w->FControls)
            c->ParentColorChanged();
}

void TControl::SetParentColor(bool Value) {
    // With false the control keeps the colour it has and just stops following, since
    // ParentColorChanged then returns at once.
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

// Changes a copy and hands it to SetFont, so this too ends ParentFont, and the name, size and
// style last taken from the parent stay as they are.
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

void TControl::ParentFontChanged() {
    if (!FParentFont || !FParent || FFont == FParent->FFont)
        return;
    FFont = FParent->FFont;
    FontChanged();
}

TWinControl::TWinControl(TComponent* AOwner) : TControl(AOwner) {}

TWinControl::~TWinControl() {
    BeginDestroy();
    // What is still on this control goes with it, newest first.
    FHot = FPressed = nullptr;
    while (!FControls.empty()) {
        TControl* c = FControls.back();
        FControls.pop_back();
        // The child is off the list and has no parent before it is deleted, so its destructor does
        // not call RemoveControl on a parent that is itself being destroyed.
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
    // Valid indexes run from 0 to ControlCount() - 1: with three controls, 3 throws.
    if (Index < 0 || Index >= ControlCount())
        throw std::out_of_range("Control index out of bounds (" + std::to_string(Index) + ")");
    return FControls[Index];
}

void TWinControl::SetParent(TWinControl* AParent) {
    if (Parent() == AParent)
        return;
    // This refuses nullptr as well, so a control with a window cannot be taken out this way; the
    // destructor calls RemoveControl directly instead.
    if (FHandle)
        throw EInvalidOperation("Control '" + Name + "' has a window and cannot change its parent");
    TControl::SetParent(AParent);
    // Under a parent that already has its window the control gets one at once; otherwise it waits
    // until one is needed.
    if (AParent && AParent->HandleAllocated())
        HandleNeeded();
}

void TWinControl::InsertControl(TControl* AControl) {
    FControls.push_back(AControl);
    // Set before the calls below, which read the parent's font and colour through it. Docking
    // comes last, when the control is in the list.
    AControl->FParent = this;
    AControl->ParentFontChanged();
    AControl->ParentColorChanged();
    // Only windowless controls are drawn by this window, so only they need a part of it repainted.
    if (!dynamic_cast<TWinControl*>(AControl) && AControl->Visible())
        InvalidateRect(AControl->BoundsRect());
    if (AControl->Align() != alNone)
        Realign();
}

void TWinControl::RemoveControl(TControl* AControl) {
    auto it = std::find(FControls.begin(), FControls.end(), AControl);
    if (it == FControls.end())
        return;
    // A context the canvas still holds belongs to this window and has its origin and clip set for
    // a place on it.
    if (auto g = dynamic_cast<TGraphicControl*>(AControl))
        g->FCanvas->FreeHandle();
    if (!dynamic_cast<TWinControl*>(AControl) && AControl->Visible())
        InvalidateRect(AControl->BoundsRect());
    // Later mouse messages would otherwise notify or click a control that has left or been freed.
    if (FHot == AControl)
        FHot = nullptr;
    if (FPressed == AControl)
        FPressed = nullptr;
    // Off the list before Realign, so that docking gives its space to the controls that remain.
    FControls.erase(it);
    AControl->FParent = nullptr;
    if (AControl->Align() != alNone && AControl->Visible())
        Realign();
}
