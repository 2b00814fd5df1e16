#include "ui/widgets/Layout.h"

void TLayout::Apply(TControl& Control, TWinControl* Parent, TPlace Place, const TControlRow& Row) {
    Control.SetBounds(Place.Left, Place.Top, Place.Width < 0 ? Control.Width() : Place.Width,
                      Place.Height < 0 ? Control.Height() : Place.Height);
    Control.SetAlign(Row.Align);
    Control.SetVisible(Row.Visible);
    if (Row.Font)
        Control.SetFont(*Row.Font);
    if (Row.Color)
        Control.SetColor(*Row.Color);
    if (Row.ParentColor)
        Control.SetParentColor(true);
    Control.Hint = Row.Hint;
    Control.PopupMenu = Row.PopupMenu;
    Control.SetCaption(Row.Text);
    Control.SetParent(Parent);
}

void TLayout::Apply(TAction& Action, TActionList& List, const TActionRow& Row) {
    Action.Caption = Row.Caption;
    Action.Hint = Row.Hint;
    Action.ShortCut = Row.ShortCut;
    Action.ImageIndex = Row.ImageIndex;
    Action.Checked = Row.Checked;
    Action.OnExecute = Row.Handler;
    List.Actions.push_back(&Action);
}

void TLayout::MenuItem(TMenuItem*& Field, const char* Name, TPopupMenu* Menu, TAction* AAction) {
    Component(Field, Name)->Action = AAction;
    Menu->Items.push_back(Field);
}

void TLayout::ToolButton(TToolButton*& Field, const char* Name, TToolBar* Bar, TPlace Place, TAction* AAction,
                         int ImageIndex, const char* Hint) {
    Control(Field, Name, Bar, Place, {.Hint = Hint});
    Field->Action = AAction;
    Field->ImageIndex = ImageIndex;
}
