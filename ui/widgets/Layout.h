#pragma once
// Layouts as data: a form's constructor lists its components one to a line.
// The kind of each is the type of the form's field that receives it.
#include <optional>
#include <type_traits>

#include "ui/commands/ActnList.h"
#include "ui/commands/Menus.h"
#include "ui/widgets/ComCtrls.h"
#include "ui/widgets/ExtCtrls.h"
#include "ui/widgets/StdCtrls.h"

// A form's field together with its name, so that the two cannot differ.
#define NAMED(Field) Field, #Field

// Left, top, width, height. Without a size a control keeps its own; a label takes its text's.
struct TPlace {
    int Left = 0;
    int Top = 0;
    int Width = -1;
    int Height = -1;
};

// What a row leaves out stays as the control's kind has it.
struct TControlRow {
    TAlign Align = alNone;
    const char* Text = "";
    std::optional<TFont> Font{};
    std::optional<TColor> Color{};
    bool ParentColor = false;
    std::optional<TAlignment> Alignment{};
    std::optional<TBevelCut> Bevel{};
    std::optional<TStaticBorderStyle> Border{};
    bool Visible = true;
    const char* Hint = "";
    TPopupMenu* PopupMenu = nullptr;
    // The kind's own event: a click, or a combo box's change.
    TNotifyEvent Handler{};
};

struct TActionRow {
    const char* Caption = "";
    const char* Hint = "";
    TShortCut ShortCut{};
    int ImageIndex = -1;
    bool Checked = false;
    TNotifyEvent Handler{};
};

// Creates components that the form owns, in the order of the calls, which is also the tab order.
class TLayout {
public:
    explicit TLayout(TForm* AForm) : FForm(AForm) {}

    template <class T>
    T* Component(T*& Field, const char* Name) {
        Field = new T(FForm);
        Field->Name = Name;
        return Field;
    }

    template <class T>
    T* Control(T*& Field, const char* Name, TWinControl* Parent, TPlace Place, const TControlRow& Row = {}) {
        T* control = Component(Field, Name);
        if constexpr (requires { control->AutoSize; })
            control->AutoSize = Place.Width < 0;
        if constexpr (requires { control->Alignment; })
            control->Alignment = Row.Alignment.value_or(control->Alignment);
        if constexpr (std::is_same_v<T, TPanel>)
            control->SetBevelOuter(Row.Bevel.value_or(control->BevelOuter()));
        if constexpr (std::is_same_v<T, TStaticText>)
            control->BorderStyle = Row.Border.value_or(control->BorderStyle);
        if constexpr (requires { control->OnClick; })
            control->OnClick = Row.Handler;
        if constexpr (requires { control->OnChange; })
            control->OnChange = Row.Handler;
        Apply(*control, Parent, Place, Row);
        return control;
    }

    template <class T>
    void Action(T*& Field, const char* Name, TActionList* List, const TActionRow& Row) {
        Apply(*Component(Field, Name), *List, Row);
    }

    // Without an action, a separator.
    void MenuItem(TMenuItem*& Field, const char* Name, TPopupMenu* Menu, TAction* AAction = nullptr);
    void ToolButton(TToolButton*& Field, const char* Name, TToolBar* Bar, TPlace Place, TAction* AAction,
                    int ImageIndex, const char* Hint = "");

private:
    static void Apply(TControl& Control, TWinControl* Parent, TPlace Place, const TControlRow& Row);
    static void Apply(TAction& Action, TActionList& List, const TActionRow& Row);
    TForm* FForm;
};
