// The controls as a user meets them: on a shown form, with mouse and keyboard.
#include "tests/support/Gui.h"
#include "ui/forms/SkinEngine.h"
#include "ui/widgets/Layout.h"
#include "ui/widgets/SpinEdit.h"

namespace {

using TLog = std::vector<std::string>;

class TBlankF : public TForm {
public:
    explicit TBlankF(TComponent* AOwner) : TForm(AOwner) { SetBounds(100, 100, 400, 300); }
};

// Builds controls through L on a form not yet shown, and collects in Log the name of each
// component that fires LogSender. A test sets up, calls Show, then acts and compares what TakeLog
// returns.
class OnAForm : public WithApplication {
protected:
    // Not the main form, so it has no window before Show.
    TForm* Form = NewForm<TBlankF>(&App);
    TLayout L{Form};
    TLog Log;
    TNotifyEvent LogSender = [this](TComponent* Sender) { Log.push_back(Sender->Name); };

    void Show() {
        Form->Show();
        // Parks the pointer clear of the controls, so that it hovers over none of them until a
        // test moves it there.
        MoveMouse(Form->Handle(), 380, 250);
    }
    // Empties the log as well, so each check sees only what fired since the last one.
    TLog TakeLog() { return std::exchange(Log, {}); }
    // One picture: a navy square, 8 by 8, on a transparent ground.
    static void AddSquare(TImageList& Images) {
        TBitmap picture;
        picture.SetSize(16, 16);
        picture.Canvas().Brush.Color = clFuchsia;
        picture.Canvas().FillRect(Rect(0, 0, 16, 16));
        picture.Canvas().Brush.Color = clNavy;
        picture.Canvas().FillRect(Bounds(4, 4, 8, 8));
        Images.Add(picture);
    }
};

TEST_F(OnAForm, ACheckBoxClicksWhenAndOnlyWhenItsStateChanges) {
    TGroupBox* Group;
    TCheckBox* Box;
    L.Control(NAMED(Group), Form, {8, 8, 160, 60}, {.Text = "View"});
    L.Control(NAMED(Box), Group, {16, 16, 97, 17}, {.Text = "On top", .Handler = LogSender});
    Box->SetChecked(false);
    EXPECT_EQ(TakeLog(), TLog{});
    // Only the first of these two calls changes the state, so one entry is due. It is logged
    // before there is a window, and creating the window in Show must not add a second.
    Box->SetChecked(true);
    Box->SetChecked(true);
    Show();
    EXPECT_EQ(TakeLog(), TLog{"Box"});
    EXPECT_EQ(SendMessageA(Box->Handle(), BM_GETCHECK, 0, 0), BST_CHECKED);

    ClickOn(Box);
    EXPECT_EQ(TakeLog(), TLog{"Box"});
    EXPECT_FALSE(Box->Checked());
    EXPECT_EQ(SendMessageA(Box->Handle(), BM_GETCHECK, 0, 0), BST_UNCHECKED);
}

TEST_F(OnAForm, AComboBoxChangesOnlyOnAUsersPick) {
    TComboBox* Combo;
    int objects[3];
    L.Control(NAMED(Combo), Form, {8, 8, 200, 21}, {.Handler = LogSender});
    Combo->AddItem("zeta", &objects[0]);
    Combo->AddItem("alpha", &objects[1]);
    Combo->SetItemIndex(1);
    EXPECT_FALSE(Form->HandleAllocated());
    Show();
    // The list keeps the order of adding: index 1 is "alpha" here, where a sorted list would have
    // "zeta".
    EXPECT_EQ(TextOf(Combo->Handle()), "alpha");
    Combo->AddItem("alpha", &objects[2]);
    EXPECT_EQ(Combo->IndexOfObject(&objects[2]), 2);
    EXPECT_EQ(Combo->IndexOfObject(Combo), -1);
    // The list now has three items, so 3 is the first index past its end. Each pass selects item 0
    // first, to show that the bad index clears a selection.
    for (int outside : {-1, 3, 255}) {
        Combo->SetItemIndex(0);
        Combo->SetItemIndex(outside);
        EXPECT_EQ(Combo->ItemIndex(), -1);
        EXPECT_EQ(TextOf(Combo->Handle()), "");
    }
    Combo->SetItemIndex(0);
    Pump();
    EXPECT_EQ(TakeLog(), TLog{});

    PressKeys({VK_DOWN});
    EXPECT_EQ(TakeLog(), TLog{"Combo"});
    EXPECT_EQ(Combo->ItemIndex(), 1);

    // With the mouse: the third line of the open list.
    ClickOn(Combo);
    ASSERT_TRUE(Combo->DroppedDown());
    // Skips the closed box and two lines, then goes 6 pixels into the third.
    MoveMouse(Combo->Handle(), 20, Combo->Height() + 2 * Combo->ItemHeight + 6);
    MouseButtons({MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP});
    EXPECT_EQ(TakeLog(), TLog{"Combo"});
    // The text "alpha" stands at both 1 and 2, so the object proves which line was picked.
    EXPECT_EQ(Combo->Items().at(Combo->ItemIndex()).Object, &objects[2]);

    Combo->Clear();
    EXPECT_EQ(Combo->ItemIndex(), -1);
    EXPECT_EQ(SendMessageA(Combo->Handle(), CB_GETCOUNT, 0, 0), 0);
    EXPECT_EQ(TakeLog(), TLog{});
}

TEST_F(OnAForm, ALabelFollowsItsTextAndFontUnlessItsSizeIsFixed) {
    TLabel *Sized, *Fixed;
    // Given no size, this label measures its text; the next one keeps the 105 by 13 it is given.
    L.Control(NAMED(Sized), Form, {8, 8}, {.Text = "IN"});
    L.Control(NAMED(Fixed), Form, {8, 40, 105, 13}, {.Text = "IN"});
    TRect first = Sized->BoundsRect();
    EXPECT_EQ(first.Height(), 13);
    Sized->SetCaption("IN and more");
    EXPECT_GT(Sized->Width(), first.Width());
    Form->SetFont(TFont{.Height = -13});
    EXPECT_EQ(Sized->Height(), 16);
    EXPECT_EQ(Fixed->BoundsRect(), Bounds(8, 40, 105, 13));
}

TEST_F(OnAForm, TextsShowAlignedAndTakeANewFontColourAtOnce) {
    std::vector<std::pair<TControl*, TAlignment>> texts;
    for (TAlignment alignment : {taLeftJustify, taCenter, taRightJustify}) {
        TLabel* Label;
        TStaticText* Static;
        TPanel* Panel;
        // Rows follow the enum's values, not the loop: left 0, centre 2 and right 1 give tops of
        // 0, 60 and 30.
        int top = 30 * alignment;
        TControlRow row{.Text = "MM", .Color = clYellow, .Alignment = alignment};
        texts.emplace_back(L.Control(NAMED(Label), Form, {0, top, 120, 20}, row), alignment);
        texts.emplace_back(L.Control(NAMED(Static), Form, {130, top, 120, 20}, row), alignment);
        texts.emplace_back(L.Control(NAMED(Panel), Form, {260, top, 120, 20}, row), alignment);
    }
    Show();
    for (auto [control, alignment] : texts) {
        SCOPED_TRACE(control->Name + " " + std::to_string(alignment));
        control->SetFontColor(clRed);
        Pump();
        TRect ink = InkOf(control, clRed);
        ASSERT_FALSE(ink.IsEmpty());
        // Each control is 120 wide, so a third is 40. The enum has right before centre, so its
        // value cannot serve as the third.
        int third = alignment == taLeftJustify ? 0 : alignment == taCenter ? 1 : 2;
        EXPECT_EQ(ink.Left / 40, third);
        // Right is exclusive, so the last inked column is Right - 1: centred ink from 48 to 72
        // gives 48 / 40 = 1 and 71 / 40 = 1.
        EXPECT_EQ((ink.Right - 1) / 40, third);
        // The ground must fill the width, less the panel's bevel of one pixel on each side: 120 -
        // 2.
        EXPECT_GE(InkOf(control, clYellow).Width(), 118);

        control->SetCaption("");
        Pump();
        EXPECT_TRUE(InkOf(control, clRed).IsEmpty());
    }
}

TEST_F(OnAForm, ASpeedButtonClicksOnlyWhenPressedAndReleasedOnIt) {
    TPanel* Panel;
    TSpeedButton *First, *Second;
    L.Control(NAMED(Panel), Form, {8, 8, 200, 30});
    L.Control(NAMED(First), Panel, {1, 1, 73, 22}, {.Text = "First", .Handler = LogSender});
    L.Control(NAMED(Second), Panel, {80, 1, 73, 22}, {.Text = "Second", .Handler = LogSender});
    Show();
    ClickOn(Second);
    ClickOn(Second);  // quick enough to be a double click
    EXPECT_EQ(TakeLog(), (TLog{"Second", "Second"}));

    MoveMouseTo(First);
    // First sits at 1, 1 in the panel, so this pixel is its top left corner, whose colour tells up
    // from down.
    COLORREF up = PixelOf(Panel->Handle(), 1, 1);
    MouseButtons({MOUSEEVENTF_LEFTDOWN});
    EXPECT_NE(PixelOf(Panel->Handle(), 1, 1), up);
    MoveMouseTo(Second);
    EXPECT_EQ(PixelOf(Panel->Handle(), 1, 1), up);
    MouseButtons({MOUSEEVENTF_LEFTUP});
    EXPECT_EQ(TakeLog(), TLog{});
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(OnAForm, BitmapButtonsShowTheirGlyphAndTheCloseKindClosesTheForm) {
    TBitBtn *Save, *Close;
    AddSquare(L.Control(NAMED(Save), Form, {8, 8, 75, 25}, {.Text = "Save", .Handler = LogSender})->Glyph);
    L.Control(NAMED(Close), Form, {90, 8, 75, 25})->SetKind(bkClose);
    Show();
    EXPECT_EQ(InkOf(Save, clNavy).Width(), 8);
    EXPECT_TRUE(InkOf(Save, clFuchsia).IsEmpty());
    EXPECT_FALSE(InkOf(Close, clMaroon).IsEmpty());
    EXPECT_EQ(Close->Caption(), "&Close");

    ClickOn(Save);
    ClickOn(Save);
    // The clicks left the focus on Save, so Return presses it a third time.
    PressKeys({VK_RETURN});
    EXPECT_EQ(TakeLog(), (TLog{"Save", "Save", "Save"}));
    EXPECT_TRUE(Form->Visible());
    ClickOn(Close);
    EXPECT_FALSE(Form->Visible());
}

TEST_F(OnAForm, TheSpinEditStepsAndStaysWithinItsRange) {
    TRxSpinEdit* Spin;
    TButton* Next;
    L.Control(NAMED(Spin), Form, {16, 16, 65, 21});
    L.Control(NAMED(Next), Form, {16, 60, 75, 25});
    Show();
    auto clickArrow = [&](int Y) {
        // Six pixels in from the right lies in the column of arrows; a Y of 3 hits the upper one
        // and 13 the lower.
        MoveMouse(Spin->Handle(), Spin->ClientRect().Right - 6, Y);
        MouseButtons({MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP});
    };
    auto type = [](std::string Keys) {
        // Characters go out as virtual key codes, which are the same for digits and capital
        // letters but not for small ones.
        for (char key : Keys)
            PressKeys({static_cast<BYTE>(key)});
    };
    auto put = [&](const char* Text) {
        SendMessageA(Spin->Handle(), EM_REPLACESEL, 0, reinterpret_cast<LPARAM>(Text));
    };
    // Each case starts from From with the whole text selected, so typing replaces it. In "A123"
    // the letter and the third digit are refused, which leaves 12; "41" and a step up give 42, so
    // typed text counts before the focus moves.
    struct Case {
        const char* Name;
        int From;
        std::function<void()> Do;
        int Value;
    } cases[] = {
        {"up button", 5, [&] { clickArrow(3); }, 6},
        {"down button", 5, [&] { clickArrow(13); }, 4},
        {"up key", 5, [] { PressKeys({VK_UP}); }, 6},
        {"up at the top", 99, [&] { clickArrow(3); }, 99},
        {"down key at the bottom", 0, [] { PressKeys({VK_DOWN}); }, 0},
        {"typed, then stepped", 5, [&] { type("41"), PressKeys({VK_UP}); }, 42},
        {"letters and a third digit", 5, [&] { type("A123"); }, 12},
        {"emptied", 5, [] { PressKeys({VK_BACK}); }, 0},
        {"a negative number put in", 5, [&] { put("-3"); }, 0},
        {"set too high", 5, [&] { Spin->SetValue(100); }, 99},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Spin->SetValue(c.From);
        SetFocus(Spin->Handle());
        SendMessageA(Spin->Handle(), EM_SETSEL, 0, -1);
        c.Do();
        EXPECT_EQ(Spin->Value(), c.Value);
        // Value is checked before Tab, the shown text after it: once left, an emptied edit must
        // read "0" again.
        PressKeys({VK_TAB});
        EXPECT_EQ(GetFocus(), Next->Handle());
        EXPECT_EQ(TextOf(Spin->Handle()), std::to_string(c.Value));
    }
}

TEST_F(OnAForm, AShortcutNeedsExactlyItsKeysAndItsFormsFocus) {
    TActionList* List;
    TAction* Tray;
    L.Action(NAMED(Tray), L.Component(NAMED(List)), {.ShortCut = {'T', ssCtrl}, .Handler = LogSender});
    Show();
    PressKeys({'T'});
    PressKeys({VK_CONTROL, VK_SHIFT, 'T'});
    EXPECT_EQ(TakeLog(), TLog{});
    PressKeys({VK_CONTROL, 'T'});
    EXPECT_EQ(TakeLog(), TLog{"Tray"});

    // The new form takes the focus, so the keys no longer go to the form that holds the list.
    NewForm<TBlankF>(Form)->Show();
    PressKeys({VK_CONTROL, 'T'});
    EXPECT_EQ(TakeLog(), TLog{});
}

TEST_F(OnAForm, TheShortPartOfAHintPopsUpWhereHintsAreOn) {
    TPanel *Outer, *Inner;
    TSpeedButton* Button;
    L.Control(NAMED(Outer), Form, {8, 8, 300, 100}, {.Hint = "Outer"});
    L.Control(NAMED(Inner), Outer, {8, 8, 60, 60});
    L.Control(NAMED(Button), Outer, {200, 8, 60, 22}, {.Hint = "Exit|Quits the application"});
    // ShowHint is still off on the form, so the button has no hint to show though its text is set.
    EXPECT_EQ(Button->ShortHint(), "");
    Form->ShowHint = true;
    Show();
    // Button shows the part before the bar; Inner has no hint and borrows that of Outer.
    for (auto [control, text] : {std::pair<TControl*, std::string>{Button, "Exit"}, {Inner, "Outer"}}) {
        SCOPED_TRACE(text);
        MoveMouseTo(control);
        ASSERT_TRUE(PumpUntil([] { return FindVisibleWindow(TOOLTIPS_CLASSA); }));
        HWND tip = FindVisibleWindow(TOOLTIPS_CLASSA);
        char shown[80] = "";
        TTTOOLINFOA tool{};
        tool.cbSize = TTTOOLINFOA_V1_SIZE;
        tool.lpszText = shown;
        SendMessageA(tip, TTM_GETCURRENTTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
        EXPECT_EQ(shown, text);
        // The old tip must be gone before the next round, which would otherwise find it in place
        // of the new one.
        MoveMouse(Form->Handle(), 380, 250);
        EXPECT_FALSE(IsWindowVisible(tip));
    }
}

TEST_F(OnAForm, ARightClickOpensTheNearestPopupMenuWithTheActionsAsTheyAre) {
    TActionList* List;
    TAction *Exit, *OnTop;
    TPopupMenu* Menu;
    TMenuItem* Item;
    TImageList* Images;
    TPanel *Outer, *Inner;
    AddSquare(*L.Component(NAMED(Images)));
    L.Component(NAMED(List));
    L.Action(NAMED(Exit), List, {"E&xit", "", {'X', ssCtrl}, 0, false, LogSender});
    // The list has one picture, at index 0, so the 6 here finds none and the item is expected
    // without one.
    L.Action(NAMED(OnTop), List, {"&Stay", "", {}, 6, false, LogSender});
    L.Component(NAMED(Menu))->Images = Images;
    L.MenuItem(NAMED(Item), Menu, Exit);
    L.MenuItem(NAMED(Item), Menu);
    L.MenuItem(NAMED(Item), Menu, OnTop);
    L.Control(NAMED(Outer), Form, {8, 8, 200, 100}, {.PopupMenu = Menu});
    L.Control(NAMED(Inner), Outer, {8, 8, 60, 60});
    Show();
    // Set after the menu was built: the check mark must be right when the menu opens.
    OnTop->Checked = true;

    // An open menu runs its own message loop, so the right click does not return until it closes.
    // The first function tells when the menu is up, by its system window class; the second then
    // reads it and picks a line.
    TMeanwhile user(
        [] { return FindVisibleWindow("#32768"); },
        [] {
            auto menu = reinterpret_cast<HMENU>(SendMessageA(FindVisibleWindow("#32768"), MN_GETHMENU, 0, 0));
            TLog lines;
            for (int i = 0; i < GetMenuItemCount(menu); ++i) {
                MENUITEMINFOA item{};
                item.cbSize = sizeof(item);
                item.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_BITMAP;
                GetMenuItemInfoA(menu, i, TRUE, &item);
                lines.push_back(MenuText(menu, i, MF_BYPOSITION) + (item.fType & MFT_SEPARATOR ? "-" : "") +
                                (item.fState & MFS_CHECKED ? " checked" : "") + (item.hbmpItem ? " picture" : ""));
            }
            EXPECT_EQ(lines, (TLog{"E&xit\tCtrl+X picture", "-", "&Stay checked"}));
            // S is the letter marked in "&Stay", so it picks that item and closes the menu.
            keybd_event('S', 0, 0, 0);  // for the menu's own loop to find
            keybd_event('S', 0, KEYEVENTF_KEYUP, 0);
        });
    MouseButtons({MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP});  // on the form, which has none
    EXPECT_FALSE(user.Done);
    MoveMouseTo(Inner);
    MouseButtons({MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP});
    EXPECT_EQ(TakeLog(), TLog{"OnTop"});
    EXPECT_TRUE(OnTop->Checked);
}

TEST_F(OnAForm, ASkinRecoloursOnlyTheButtonFaceOfItsOwnFormAndSparesTag9999) {
    TsuiSkinEngine* Engine;
    TPanel *Plain, *White, *Tagged;
    L.Component(NAMED(Engine))->SetSkin(TSkin{clLime});
    L.Control(NAMED(Plain), Form, {0, 0, 20, 20});
    L.Control(NAMED(White), Form, {30, 0, 20, 20}, {.Color = clWhite});
    L.Control(NAMED(Tagged), Form, {60, 0, 20, 20})->Tag = 9999;
    TForm* other = NewForm<TBlankF>(Form);
    // The first form spans 100 to 500 across, so the two do not overlap and spoil the pixels read
    // below.
    other->SetLeft(600);
    other->Show();
    Show();
    EXPECT_EQ(PixelOf(Form->Handle(), 200, 200), clLime);
    EXPECT_EQ(PixelOf(Plain->Handle(), 5, 5), clLime);
    EXPECT_EQ(PixelOf(White->Handle(), 5, 5), clWhite);
    EXPECT_EQ(PixelOf(Tagged->Handle(), 5, 5), GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(PixelOf(other->Handle(), 5, 5), GetSysColor(COLOR_BTNFACE));
    EXPECT_NE(MenuText(GetSystemMenu(other->Handle(), FALSE), SC_MAXIMIZE, MF_BYCOMMAND), "Ma&ximize/Restore");
}

}  // namespace
