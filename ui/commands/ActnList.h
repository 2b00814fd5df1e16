#pragma once
// Actions: commands that shortcuts, tool buttons and menu items share.
#include <vector>

#include "ui/base/Classes.h"

class TImageList;

// Buttons and menus read these fields whenever they show them.
class TAction : public TComponent {
public:
    using TComponent::TComponent;

    std::string Caption;
    std::string Hint;
    TShortCut ShortCut;
    int ImageIndex = -1;
    // Executing does not flip it; that is up to the handler.
    bool Checked = false;
    TNotifyEvent OnExecute;

    virtual void Execute() { Fire(OnExecute); }
};

// Its actions' shortcuts act while the form that owns the list has the focus.
class TActionList : public TComponent {
public:
    using TComponent::TComponent;

    TImageList* Images = nullptr;
    // Not owned.
    std::vector<TAction*> Actions;

    // Executes the first action with that shortcut; false when there is none.
    bool RunShortCut(TShortCut Pressed);
};

// "Ctrl+X"; empty for no shortcut.
std::string ShortCutToText(TShortCut ShortCut);
