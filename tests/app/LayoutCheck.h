/*
 * Compares a form's controls with a table of expected properties, so that a layout test is mostly
 * data. ExpectControls finds each control by name and checks it against its row, then counts the
 * controls to catch extra ones. TraitsOf condenses visibility, docking, border and alignment into
 * one string, so a row names only what departs from the plain state.
 */
#pragma once
// A window's controls against a table of what they should be.
#include <span>
#include <typeindex>

#include "tests/support/Gui.h"
#include "ui/widgets/StdCtrls.h"

struct TFontSpec {
    int Points = 8;
    TFontStyles Style = 0;
    TColor Color = clWindowText;
};

// A width of Fit: sized to its text.
constexpr int Fit = -1;

struct TControlSpec {
    const char* Name;
    std::type_index Kind;
    const char* Parent;
    int Left, Top, Width, Height;
    const char* Text = "";
    // Those that apply, in this order: hidden, docking, bevel or border, text alignment.
    const char* Traits = "";
    TFontSpec Font{};
    TColor Color = clBtnFace;
    const char* Hint = "";
};

inline std::string TraitsOf(TControl* Control) {
    std::string traits;
    // Index is an enumerator or bool used as a position, so each word list must follow the order
    // of its type. A null entry marks the plain state and adds nothing.
    auto add = [&](int Index, std::initializer_list<const char*> Words) {
        if (const char* word = Words.begin()[Index])
            traits.append(traits.empty() ? "" : " ").append(word);
    };
    auto alignment = [&](TAlignment Value) { add(Value, {nullptr, "flush-right", "centred"}); };
    add(Control->Visible(), {"hidden", nullptr});
    add(Control->Align(), {nullptr, "top", "bottom", "left", "right", "client", "custom"});
    if (auto* panel = dynamic_cast<TPanel*>(Control)) {
        add(panel->BevelOuter(), {nullptr, "lowered", "raised"});
        // Alignment shows only in a panel with text: a visible, top-docked, lowered panel without
        // a caption gives "top lowered".
        if (!panel->Caption().empty())
            alignment(panel->Alignment);
    } else if (auto* text = dynamic_cast<TStaticText*>(Control)) {
        add(text->BorderStyle, {nullptr, "single", "sunken"});
        alignment(text->Alignment);
    } else if (auto* label = dynamic_cast<TLabel*>(Control)) {
        alignment(label->Alignment);
    }
    return traits;
}

// The form has exactly these controls.
inline void ExpectControls(TForm& Form, std::span<const TControlSpec> Specs) {
    for (const TControlSpec& spec : Specs) {
        SCOPED_TRACE(spec.Name);
        auto* c = dynamic_cast<TControl*>(Form.FindComponent(spec.Name));
        // Leaves this function at the first missing control, so later rows and the count go
        // unchecked; the calling test goes on.
        ASSERT_NE(c, nullptr);
        // Compares the exact class, so a derived control does not pass for its base.
        EXPECT_STREQ(typeid(*c).name(), spec.Kind.name());
        EXPECT_EQ(c->Parent()->Name, spec.Parent);
        // Fit in the width takes the height from the text as well, whatever the row says there.
        TPoint size = spec.Width == Fit ? TextExtent(spec.Text, c->Font()) : Point(spec.Width, spec.Height);
        EXPECT_EQ(c->BoundsRect(), Bounds(spec.Left, spec.Top, size.X, size.Y));
        EXPECT_EQ(c->Caption(), spec.Text);
        EXPECT_EQ(TraitsOf(c), spec.Traits);
        EXPECT_EQ(c->Font().Name, "MS Sans Serif");
        EXPECT_EQ(c->Font().Size(), spec.Font.Points);
        EXPECT_EQ(c->Font().Style, spec.Font.Style);
        EXPECT_EQ(c->Font().Color, spec.Font.Color);
        EXPECT_EQ(c->Color(), spec.Color);
        EXPECT_EQ(c->ShortHint(), spec.Hint);
    }
    // Components that are not controls, such as a timer, are left out. With distinct names in the
    // table, equal counts mean that the form has nothing beyond it.
    std::size_t controls = 0;
    for (int i = 0; i < Form.ComponentCount(); ++i)
        controls += dynamic_cast<TControl*>(Form.Components(i)) != nullptr;
    EXPECT_EQ(controls, Specs.size());
}
