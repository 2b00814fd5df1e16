/*
 * Matches a pressed shortcut against a list of actions, executing the first that has it, and
 * spells shortcuts out as text.
 */
#include "ui/commands/ActnList.h"

bool TActionList::RunShortCut(TShortCut Pressed) {
    for (TAction* action : Actions) {
        // Without the key test, an empty shortcut would match every action that has none.
        if (Pressed.Key && action->ShortCut == Pressed) {
            action->Execute();
            return true;
        }
    }
    return false;
}

std::string ShortCutToText(TShortCut ShortCut) {
    if (!ShortCut.Key)
        return {};
    std::string text;
    if (ShortCut.Shift & ssCtrl)
        text += "Ctrl+";
    if (ShortCut.Shift & ssShift)
        text += "Shift+";
    if (ShortCut.Shift & ssAlt)
        text += "Alt+";
    // Shortcuts here are letters and digits, whose key codes are their characters.
    return text + static_cast<char>(ShortCut.Key);
}
