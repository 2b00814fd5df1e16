/*
 * Checks two things that controls take from elsewhere: the font and colour of their parent, and
 * the behaviour of a system window class registered under another name. The first test changes the
 * parent before and after the child gets values of its own. The second follows a click from the
 * system's button to the parent window and back to the button's object.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include "tests/support/Gui.h"
#include "ui/controls/Controls.h"
#include "ui/widgets/ExtCtrls.h"

namespace {

// A push button of the system's class under a class name of ours.
class TSystemButton : public TWinControl {
public:
    using TWinControl::TWinControl;
    int Clicks = 0;

protected:
    void CreateParams(TCreateParams& Params) override {
        // Comes first, because the style bit below is added to what the base class has set.
        TWinControl::CreateParams(Params);
        Params.WinClassName = "HalvenorBaseTestButton";
        Params.SystemClassName = "BUTTON";
        Params.Style |= BS_PUSHBUTTON;
    }
    // The system sends WM_COMMAND to the button's parent, which hands it back to the child here;
    // true marks it as handled. The high word of WParam is the notification code.
    bool ChildNotify(UINT Msg, WPARAM WParam, LPARAM, LRESULT& Result) override {
        if (Msg == WM_COMMAND && HIWORD(WParam) == BN_CLICKED) {
            ++Clicks;
            Result = 0;
            return true;
        }
        return false;
    }
};

TEST(ControlsBase, FontAndColourComeFromTheParentUntilSetOwn) {
    TTestWindow top;
    auto* outer = new TPanel(&top);
    outer->SetParent(&top);
    auto* inner = new TPanel(&top);
    inner->SetParent(outer);
    // The colour is told to follow the parent; the font follows without such a call.
    inner->SetParentColor(true);

    TFont big;
    big.Height = -16;
    big.Style = fsBold;
    outer->SetFont(big);
    outer->SetColor(clRed);
    EXPECT_EQ(inner->Font(), big);
    EXPECT_EQ(inner->Color(), clRed);

    // Setting just the colour copies the rest of the parent's font, so the height stays -16 when
    // the parent goes back to the default.
    inner->SetFontColor(clBlue);  // a font of its own
    outer->SetFont(TFont{});
    EXPECT_EQ(inner->Font().Height, -16);
    EXPECT_FALSE(inner->ParentFont());
    inner->SetColor(clGreen);
    outer->SetColor(clYellow);
    EXPECT_EQ(inner->Color(), clGreen);
    EXPECT_FALSE(inner->ParentColor());
}

TEST(ControlsBase, SystemClassUnderOurNameReportsToItsObject) {
    TTestWindow top;
    auto* button = new TSystemButton(&top);
    button->SetParent(&top);
    button->SetBounds(10, 10, 80, 24);
    button->SetCaption("Press");
    HWND wnd = button->Handle();

    char className[64] = "";
    GetClassNameA(wnd, className, sizeof className);
    EXPECT_STREQ(className, "HalvenorBaseTestButton");
    EXPECT_EQ(TWinControl::FindControl(wnd), button);
    char text[32] = "";
    GetWindowTextA(wnd, text, sizeof text);
    EXPECT_STREQ(text, "Press");
    EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageA(wnd, WM_GETFONT, 0, 0)), FontHandle(TFont{}));

    SendMessageA(wnd, BM_CLICK, 0, 0);  // the system's button sends its parent WM_COMMAND
    EXPECT_EQ(button->Clicks, 1);
    EXPECT_EQ(TWinControl::FindControl(GetDesktopWindow()), nullptr);
}

}  // namespace
