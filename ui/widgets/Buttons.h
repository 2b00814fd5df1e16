#pragma once
// The bitmap button and the speed button.
#include "ui/drawing/ImgList.h"
#include "ui/widgets/StdCtrls.h"

enum TBitBtnKind { bkCustom, bkClose };

// A push button with room for a picture left of its caption.
class TBitBtn : public TButton {
public:
    using TButton::TButton;

    // Its first picture is shown; add it before the button has a window.
    TImageList Glyph{nullptr};

    TBitBtnKind Kind() const { return FKind; }
    // bkClose gives the caption "&Close" and a cross; a press then closes the form.
    void SetKind(TBitBtnKind Value);
    void Click() override;

protected:
    void CreateParams(TCreateParams& Params) override;
    LRESULT WndProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;
    bool ChildNotify(UINT Msg, WPARAM WParam, LPARAM LParam, LRESULT& Result) override;

private:
    void DrawItem(const DRAWITEMSTRUCT& Item);
    TBitBtnKind FKind = bkCustom;
};

// A button without a window, which never takes the focus.
class TSpeedButton : public TGraphicControl {
public:
    using TGraphicControl::TGraphicControl;

    TNotifyEvent OnClick;
    void Click() override { Fire(OnClick); }

protected:
    // Held down with the mouse still on it.
    bool Down() const { return MousePressed() && MouseInside(); }
    void Paint() override;
    void MouseStateChanged() override { Invalidate(); }
};
