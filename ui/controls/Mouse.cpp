// The mouse over controls: clicks on windowless ones, pop-up menus and hints.
#include <windows.h>

#include <windowsx.h>

#include <utility>

#include "ui/commands/Menus.h"
#include "ui/controls/Controls.h"

TControl* TWinControl::ControlAtPos(TPoint Pos) {
    // Backwards, because PaintControls draws in list order and the last control drawn lies on top.
    for (auto it = FControls.rbegin(); it != FControls.rend(); ++it)
        if (dynamic_cast<TGraphicControl*>(*it) && (*it)->Visible() && (*it)->BoundsRect().Contains(Pos))
            return *it;
    return this;
}

// Graphic controls have no window, so their mouse messages arrive here.
void TWinControl::RouteMouse(UINT Msg, LPARAM LParam) {
    // Leaving ends only the hot state; a pressed control stays pressed until the button goes up or
    // the capture is lost.
    if (Msg == WM_MOUSELEAVE)
        return SetMouseState(nullptr, FPressed);
    if (Msg == WM_CAPTURECHANGED)
        return SetMouseState(FHot, nullptr);
    // Null over bare client area, where ControlAtPos returns this windowed control.
    auto* under = dynamic_cast<TGraphicControl*>(ControlAtPos(Point(GET_X_LPARAM(LParam), GET_Y_LPARAM(LParam))));
    if (Msg == WM_MOUSEMOVE) {
        SetMouseState(under, FPressed);
        if (under) {
            // One request yields a single WM_MOUSELEAVE, so it is made again at each move over a
            // graphic control.
            TRACKMOUSEEVENT leave{sizeof(leave), TME_LEAVE, FHandle, 0};
            TrackMouseEvent(&leave);
        }
    } else if (Msg == WM_LBUTTONUP) {
        TGraphicControl* pressed = FPressed;
        if (!pressed)
            return;
        // Not hot either: the click may open a dialog or hide the window.
        SetMouseState(nullptr, nullptr);
        ReleaseCapture();
        // Pressing one control and releasing over another clicks neither.
        if (pressed == under)
            pressed->Click();
    } else if (under) {
        // With the capture, the button's release arrives here even when it happens outside the
        // window.
        SetCapture(FHandle);
        SetMouseState(under, under);
    }
}

void TWinControl::SetMouseState(TGraphicControl* Hot, TGraphicControl* Pressed) {
    if (Hot == FHot && Pressed == FPressed)
        return;
    // Both fields have their new values before the first control is told, so MouseInside and
    // MousePressed already answer for the new state. The controls that lose a state are told
    // before those that gain one.
    for (TGraphicControl* c : {std::exchange(FHot, Hot), std::exchange(FPressed, Pressed), Hot, Pressed})
        if (c)
            c->MouseStateChanged();
}

bool TWinControl::OpenPopupMenu(LPARAM ScreenPos) {
    POINT screen{GET_X_LPARAM(ScreenPos), GET_Y_LPARAM(ScreenPos)};
    TPopupMenu* menu = nullptr;
    if (ScreenPos == -1) {  // by the keyboard
        screen = {0, 0};
        // A menu opened by the keyboard appears at the top-left corner of the client area.
        ClientToScreen(FHandle, &screen);
    } else {
        POINT client = screen;
        ScreenToClient(FHandle, &client);
        TPoint pos = Point(client.x, client.y);
        if (!Parent() && !ClientRect().Contains(pos))
            return false;  // the title bar has the system menu
        menu = ControlAtPos(pos)->PopupMenu;
    }
    if (!menu)
        menu = PopupMenu;
    if (menu)
        menu->Popup(GetAncestor(FHandle, GA_ROOT), screen.x, screen.y);
    // True when there was a menu to open, even if nothing was chosen from it.
    return menu != nullptr;
}

std::string TControl::ShortHint() const {
    std::string hint;
    bool shown = false;
    // Text and permission are gathered separately: the nearest non-empty hint counts, and ShowHint
    // on the control or any of its parents turns it on. "Save|Saves the file" gives "Save"; a hint
    // without a bar is returned whole.
    for (const TControl* c = this; c; c = c->FParent) {
        if (hint.empty())
            hint = c->OwnHint();
        shown = shown || c->ShowHint;
    }
    return shown ? hint.substr(0, hint.find('|')) : std::string();
}
