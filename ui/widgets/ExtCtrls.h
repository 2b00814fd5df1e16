#pragma once
// The panel and the timer.
#include "ui/controls/Controls.h"

enum TBevelCut { bvNone, bvLowered, bvRaised };

// A window that holds other controls: filled with Color (button face unless
// set), with a one-pixel outer bevel inside its edge. Docking uses the area
// inside the bevel.
class TPanel : public TCustomControl {
public:
    explicit TPanel(TComponent* AOwner);

    // Of the caption, which is centred vertically.
    TAlignment Alignment = taCenter;

    TBevelCut BevelOuter() const { return FBevelOuter; }
    void SetBevelOuter(TBevelCut Value);

protected:
    void CreateParams(TCreateParams& Params) override;
    void AdjustClientRect(TRect& Rect) override;
    void Paint() override;

private:
    TBevelCut FBevelOuter = bvRaised;
};

// Ticks from its creation on, in whichever message loop runs. It rests while
// its own handler (or that handler's error report) runs and once its owner is
// being destroyed.
class TTimer : public TComponent {
public:
    explicit TTimer(TComponent* AOwner);
    ~TTimer() override;

    bool Enabled() const { return FId != 0; }
    void SetEnabled(bool Value);
    // Milliseconds; a new interval starts counting at once.
    unsigned Interval() const { return FInterval; }
    void SetInterval(unsigned Value);

    TNotifyEvent OnTimer;

private:
    static void CALLBACK Tick(HWND, UINT, UINT_PTR Id, DWORD);
    UINT_PTR FId = 0;
    unsigned FInterval = 1000;
};
