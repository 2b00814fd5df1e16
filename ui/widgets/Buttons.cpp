#include "ui/widgets/Buttons.h"

namespace {

// The frame of a push button with its caption, and a glyph to the left of that, in the middle.
void PaintButton(TCanvas& Canvas, const TControl& Button, bool Down, const TImageList* Glyph) {
    RECT frame{0, 0, Button.Width(), Button.Height()};
    DrawFrameControl(Canvas.Handle(), &frame, DFC_BUTTON, DFCS_BUTTONPUSH | (Down ? DFCS_PUSHED : 0));
    int shift = Down ? 1 : 0;
    int glyphRoom = Glyph ? TImageList::Size + 4 : 0;
    int left = (Button.Width() - glyphRoom - TextExtent(Button.Caption(), Button.Font()).X) / 2 + shift;
    if (Glyph)
        Glyph->Draw(Canvas, left, (Button.Height() - TImageList::Size) / 2 + shift, 0);
    Canvas.TextRect(Rect(left + glyphRoom, shift, Button.Width(), Button.Height() + shift), Button.Caption(),
                    Button.Font(), DT_SINGLELINE | DT_VCENTER);
}

void AddCross(TImageList& Glyph) {
    TBitmap cross;
    cross.SetSize(TImageList::Size, TImageList::Size);
    TCanvas& c = cross.Canvas();
    c.Brush.Color = clFuchsia;
    c.FillRect(c.ClipRect());
    c.Brush.Color = c.Pen.Color = clMaroon;
    c.Polygon({{3, 4}, {4, 3}, {12, 11}, {11, 12}});
    c.Polygon({{11, 3}, {12, 4}, {4, 12}, {3, 11}});
    Glyph.Add(cross);
}

}  // namespace

// TBitBtn

void TBitBtn::SetKind(TBitBtnKind Value) {
    FKind = Value;
    if (Value != bkClose)
        return;
    SetCaption("&Close");
    if (!Glyph.Has(0))
        AddCross(Glyph);
}

void TBitBtn::Click() {
    TButton::Click();
    if (TForm* form = GetParentForm(this); form && FKind == bkClose)
        form->Close();
}

void TBitBtn::CreateParams(TCreateParams& Params) {
    TButton::CreateParams(Params);
    Params.WinClassName = "TBitBtn";
    // The system's button shows a picture or a text, not both.
    if (Glyph.Has(0))
        Params.Style = (Params.Style & ~BS_TYPEMASK) | BS_OWNERDRAW;
}

LRESULT TBitBtn::WndProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    // An owner-drawn button would swallow the second of two quick clicks.
    return TButton::WndProc(Msg == WM_LBUTTONDBLCLK ? WM_LBUTTONDOWN : Msg, WParam, LParam);
}

bool TBitBtn::ChildNotify(UINT Msg, WPARAM WParam, LPARAM LParam, LRESULT& Result) {
    if (Msg != WM_DRAWITEM)
        return TButton::ChildNotify(Msg, WParam, LParam, Result);
    DrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(LParam));
    Result = TRUE;
    return true;
}

void TBitBtn::DrawItem(const DRAWITEMSTRUCT& Item) {
    TCanvas canvas;
    canvas.SetHandle(Item.hDC);
    PaintButton(canvas, *this, Item.itemState & ODS_SELECTED, &Glyph);
    if (Item.itemState & ODS_FOCUS) {
        RECT focus = Item.rcItem;
        InflateRect(&focus, -3, -3);
        DrawFocusRect(Item.hDC, &focus);
    }
}

// TSpeedButton

void TSpeedButton::Paint() {
    PaintButton(Canvas(), *this, Down(), nullptr);
}
