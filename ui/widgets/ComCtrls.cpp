#include "ui/widgets/ComCtrls.h"

TToolBar::TToolBar(TComponent* AOwner) : TWinControl(AOwner) {
    SetParentColor(true);
}

void TToolBar::CreateParams(TCreateParams& Params) {
    TWinControl::CreateParams(Params);
    Params.WinClassName = "TToolBar";
}

TToolButton::TToolButton(TComponent* AOwner) : TSpeedButton(AOwner) {
    SetBounds(0, 0, 23, 22);
    SetParentColor(true);
}

void TToolButton::Click() {
    if (Action)
        Action->Execute();
    else
        TSpeedButton::Click();
}

void TToolButton::Paint() {
    auto* bar = dynamic_cast<TToolBar*>(Parent());
    if (!bar)
        return;
    if (Down())
        Canvas().Frame3D(ClientRect(), clBtnShadow, clBtnHighlight);
    else if (!bar->Flat || MouseInside())
        Canvas().Frame3D(ClientRect(), clBtnHighlight, clBtnShadow);
    int shift = Down() ? 1 : 0;
    if (bar->Images)
        bar->Images->Draw(Canvas(), (Width() - TImageList::Size) / 2 + shift, (Height() - TImageList::Size) / 2 + shift,
                          ImageIndex);
}
