// The options controller's layout, for 96 pixels per inch.
#include <functional>

#include "app/VyOptions.h"
#include "ui/widgets/Layout.h"

// The member pointers are null until their own L.Control line has run, and the parent is passed as
// such a pointer. A parent's line must therefore stand before those of its children.
TVyOptionsF::TVyOptionsF(TComponent* AOwner) : TForm(AOwner) {
    // Binds a method to this form and leaves the sender open: the result of
    // On(&TVyOptionsF::ColSBClick), called with a button, runs ColSBClick(button) here. It holds a
    // plain pointer to the form, so it must not be called after the form is gone.
    auto On = [this](auto Handler) { return std::bind_front(Handler, this); };
    TLayout L(this);

    Name = "VyOptionsF";
    SetCaption("Options");
    BorderStyle = bsNone;
    BorderIcons = biSystemMenu | biHelp;
    SetBounds(204, 272, 371, 245);
    ShowHint = true;

    L.Component(NAMED(ColorD));

    // clang-format off
    L.Control(NAMED(Panel1), this, {0, 0, 371, 219},  {.Align = alClient});
    // The two panels share out the form's height: 219 + 26 = 245.
    L.Control(NAMED(Panel2), this, {0, 219, 371, 26}, {.Align = alBottom, .Bevel = bvNone});

    // Both labels end at the same x, 6 + 85 = 17 + 74 = 91, three pixels left of the boxes at 94.
    L.Control(NAMED(Label1),       Panel1, {6, 12, 85, 13},     {.Text = "Active adapter", .Alignment = taRightJustify});
    L.Control(NAMED(Label2),       Panel1, {17, 40, 74, 13},    {.Text = "Data format", .Alignment = taRightJustify});
    L.Control(NAMED(AdaptersCB),   Panel1, {94, 8, 273, 21},    {.Handler = On(&TVyOptionsF::AdaptersCBChange)});
    L.Control(NAMED(DataFormatCB), Panel1, {94, 36, 65, 21},    {.Handler = On(&TVyOptionsF::DataFormatCBChange)});
    // The group boxes leave 8 pixels free on either side: the left one starts at 8, the right one
    // ends at 202 + 161 = 363 of 371.
    L.Control(NAMED(GroupBox1),    Panel1, {8, 59, 177, 125},   {.Text = "Colors"});
    L.Control(NAMED(GroupBox2),    Panel1, {202, 59, 161, 125}, {.Text = "View"});
    L.Control(NAMED(SavePosCB),    Panel1, {16, 192, 97, 17},   {.Text = "Save position", .Hint = "Save main windows size and position", .Handler = On(&TVyOptionsF::SavePosCBClick)});

    // Each colour panel is a sample of its colour: the button covers about the left half, 73 of
    // 146 pixels, and the rest shows the panel. White lasts only until LoadOptions. ColSBClick
    // colours the parent of the clicked button, so the button must stay a direct child of its
    // panel.
    L.Control(NAMED(BackColP),  GroupBox1, {10, 24, 146, 24}, {.Color = clWhite, .Bevel = bvLowered});
    L.Control(NAMED(BackColSB), BackColP,  {0, 1, 73, 22},    {.Text = "Background", .Handler = On(&TVyOptionsF::ColSBClick)});
    L.Control(NAMED(InColP),    GroupBox1, {10, 56, 146, 24}, {.Color = clWhite, .Bevel = bvLowered});
    L.Control(NAMED(InColSB),   InColP,    {1, 1, 73, 22},    {.Text = "In traffic", .Handler = On(&TVyOptionsF::ColSBClick)});
    L.Control(NAMED(OutColP),   GroupBox1, {10, 89, 146, 24}, {.Color = clWhite, .Bevel = bvLowered});
    L.Control(NAMED(OutColSB),  OutColP,   {1, 1, 73, 22},    {.Text = "Out traffic", .Handler = On(&TVyOptionsF::ColSBClick)});

    L.Control(NAMED(TopBarVisibleCB),   GroupBox2, {16, 40, 97, 17}, {.Text = "Top bar visible", .Handler = On(&TVyOptionsF::TopBarVisibleCBClick)});
    L.Control(NAMED(LeftVisibleCB),     GroupBox2, {16, 64, 97, 17}, {.Text = "Left panel visible", .Handler = On(&TVyOptionsF::LeftVisibleCBClick)});
    L.Control(NAMED(TimelineVisibleCB), GroupBox2, {16, 89, 97, 17}, {.Text = "Timeline visible", .Handler = On(&TVyOptionsF::TimelineVisibleCBClick)});
    // The last line of the group but the top row on screen: the rows are at 16, 40, 64 and 89.
    L.Control(NAMED(OnTopCB),           GroupBox2, {16, 16, 97, 17}, {.Text = "Stay on top", .Handler = On(&TVyOptionsF::OnTopCBClick)});

    L.Control(NAMED(BitBtn1),    Panel2, {295, 1, 75, 25})->SetKind(bkClose);
    L.Control(NAMED(SaveSettSB), Panel2, {217, 1, 75, 25}, {.Text = "Save", .Handler = On(&TVyOptionsF::SaveSettSBClick)});
    L.Control(NAMED(AboutBB),    Panel2, {139, 1, 75, 25}, {.Text = "About", .Handler = On(&TVyOptionsF::AboutBBClick)});
    // clang-format on
    SaveSettSB->Glyph.AddResource("GLYPH_SAVE");
    AboutBB->Glyph.AddResource("GLYPH_ABOUT");

    // Only assigned here, not called. FormCreate fills DataFormatCB, so it may run only once the
    // controls exist.
    OnCreate = On(&TVyOptionsF::FormCreate);
}
