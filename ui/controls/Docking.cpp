// Docking controls at the edges of their parent's client area.
#include <algorithm>

#include "ui/controls/Controls.h"

void TControl::SetAlign(TAlign Value) {
    if (FAlign == Value)
        return;
    FAlign = Value;
    if (FParent)
        FParent->Realign();
}

void TWinControl::BoundsChanged(const TRect& OldBounds) {
    if (Parent() && Align() != alNone)
        Parent()->Realign();
    if (OldBounds.Width() != Width() || OldBounds.Height() != Height())
        Realign();
    Resize();
}

void TWinControl::Realign() {
    // Docking needs the client area, which only the window knows; the window's
    // creation docks once it is there. Requests made while docking are dropped.
    if (Destroying() || !FHandle || FAligning)
        return;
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
            default: c->SetBounds(R.Left, R.Top, w, h); break;
            }
        }
    }
}
