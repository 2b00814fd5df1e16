#include "ui/widgets/ExtCtrls.h"

#include <map>
#include <set>

#include "ui/base/Errors.h"
#include "ui/base/SysUtils.h"

// TPanel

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
    TCustomControl::Paint();
    TRect r = ClientRect();
    if (FBevelOuter == bvRaised)
        Canvas().Frame3D(r, clBtnHighlight, clBtnShadow);
    else if (FBevelOuter == bvLowered)
        Canvas().Frame3D(r, clBtnShadow, clBtnHighlight);
    AdjustClientRect(r);
    Canvas().TextRect(r, Caption(), Font(), TextAlignFlag(Alignment) | DT_VCENTER | DT_SINGLELINE);
}

// TTimer

// Thread timers: a timer needs no window, so it runs before its form has one.
static std::map<UINT_PTR, TTimer*> RunningTimers;

TTimer::TTimer(TComponent* AOwner) : TComponent(AOwner) {
    SetEnabled(true);
}

TTimer::~TTimer() {
    SetEnabled(false);
}

void TTimer::SetEnabled(bool Value) {
    if (Value == Enabled())
        return;
    if (Value) {
        FId = SetTimer(nullptr, 0, FInterval, Tick);
        if (!FId)
            throw Exception("Not enough timers available");
        RunningTimers[FId] = this;
    } else {
        KillTimer(nullptr, FId);
        RunningTimers.erase(FId);
        FId = 0;
    }
}

void TTimer::SetInterval(unsigned Value) {
    FInterval = Value;
    if (Enabled()) {
        SetEnabled(false);
        SetEnabled(true);
    }
}

void CALLBACK TTimer::Tick(HWND, UINT, UINT_PTR Id, DWORD) {
    auto it = RunningTimers.find(Id);
    if (it == RunningTimers.end())
        return;
    TTimer* timer = it->second;
    // Kept outside the timer, which its handler may free.
    static std::set<const TTimer*> ticking;
    if ((timer->Owner() && timer->Owner()->Destroying()) || !ticking.insert(timer).second)
        return;
    RunReporting([timer] { timer->Fire(timer->OnTimer); });
    ticking.erase(timer);
}
