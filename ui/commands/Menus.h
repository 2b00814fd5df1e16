#pragma once
// The pop-up menu.
#include <windows.h>

#include <vector>

#include "ui/commands/ActnList.h"

// Takes caption, shortcut, picture, check mark and execution from its action;
// without one it is a separator.
class TMenuItem : public TComponent {
public:
    using TComponent::TComponent;
    TAction* Action = nullptr;
};

class TPopupMenu : public TComponent {
public:
    using TComponent::TComponent;

    TImageList* Images = nullptr;
    // Top to bottom; not owned.
    std::vector<TMenuItem*> Items;

    // Opens at a point of the screen and executes the item chosen, if any.
    void Popup(HWND Window, int X, int Y);
};
