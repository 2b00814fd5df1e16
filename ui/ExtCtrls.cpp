/*
 * Draws a panel as a coloured surface inside an optional one-pixel bevel. AdjustClientRect takes
 * off each side the same pixel that Paint gives to the bevel, so docked controls do not cover it.
 * A change of bevel therefore both realigns and repaints.
 */
#include "ui/ExtCtrls.h"

TPanel::TPanel(TComponent* AOwner) : TCustomControl(AOwner) {
    SetColor(clBtnFace);
}

void TPanel::SetBevelOuter(TBevelCut Value) {
    if (FBevelOuter == Value)
        return;
    FBevelOuter = Value;
    Realign();
    Invalidate();
}

void TPanel::CreateParams(TCreateParams& Params) {
    TCustomControl::CreateParams(Params);
    Params.WinClassName = "TPanel";
    // Repainted whole when its size changes: the bevel runs along every edge.
    Params.ClassStyle |= CS_HREDRAW | CS_VREDRAW;
}

void TPanel::AdjustClientRect(TRect& Rect) {
    if (FBevelOuter != bvNone) {
        Rect.Left += 1;
        Rect.Top += 1;
        Rect.Right -= 1;
        Rect.Bottom -= 1;
    }
}

void TPanel::Paint() {
    TCanvas& c = Canvas();
    TRect r = ClientRect();
    if (FBevelOuter != bvNone && r.Width() > 0 && r.Height() > 0) {
        TColor topLeft = FBevelOuter == bvRaised ? clBtnHighlight : clBtnShadow;
        TColor bottomRight = FBevelOuter == bvRaised ? clBtnShadow : clBtnHighlight;
        c.Brush.Color = topLeft;
        c.FillRect(Rect(r.Left, r.Top, r.Right, r.Top + 1));
        c.FillRect(Rect(r.Left, r.Top, r.Left + 1, r.Bottom));
        // Drawn second, this colour takes the two corners the strips share: in a 10 by 10 panel,
        // the pixels 9, 0 and 0, 9.
        c.Brush.Color = bottomRight;
        c.FillRect(Rect(r.Left, r.Bottom - 1, r.Right, r.Bottom));
        c.FillRect(Rect(r.Right - 1, r.Top, r.Right, r.Bottom));
        r = Rect(r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1);
    }
    c.Brush.Color = Color();
    c.FillRect(r);
}
