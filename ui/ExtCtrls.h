#pragma once
// Panels: windowed containers with a colour and a bevel.
#include "ui/Controls.h"

enum TBevelCut { bvNone, bvLowered, bvRaised };

// A window that holds other controls: filled with Color (button face unless
// set), with a one-pixel outer bevel inside its edge. Docking uses the area
// inside the bevel.
class TPanel : public TCustomControl {
public:
    explicit TPanel(TComponent* AOwner);

    TBevelCut BevelOuter() const { return FBevelOuter; }
    void SetBevelOuter(TBevelCut Value);

protected:
    void CreateParams(TCreateParams& Params) override;
    void AdjustClientRect(TRect& Rect) override;
    void Paint() override;

private:
    TBevelCut FBevelOuter = bvRaised;
};
