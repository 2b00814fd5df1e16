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
        TWinControl::CreateParams(Params);
        Params.WinClassName = "HalvenorBaseTestButton";
        Params.SystemClassName = "BUTTON";
        Params.Style |= BS_PUSHBUTTON;
    }
    bool ChildNotify(UINT Msg, WPARAM WParam, LPARAM, LRESULT& Result) override {
        if (Msg == WM_COMMAND && HIWORD(WParam) == BN_CLICKED) {
            ++Clicks;
            Result = 0;
            return true;
        }
        return false;
    }
};

TEST(ControlsBase, FontAndColourComeFromTheParentUntilSetOwn)
{
    TTestWindow Top;
    auto* Outer = new TPanel(&Top);
    Outer->SetParent(&Top);
    auto* Inner = new TPanel(&Top);
    Inner->SetParent(Outer);
    Inner->SetParentColor(true);

    TFont Big;
    Big.Height = -16;
    Big.Style = fsBold;
    Outer->SetFont(Big);
    Outer->SetColor(clRed);
    EXPECT_EQ(Inner->Font(), Big);
    EXPECT_EQ(Inner->Color(), clRed);

    Inner->SetFontColor(clBlue); // a font of its own
    Outer->SetFont(TFont{});
    EXPECT_EQ(Inner->Font().Height, -16);
    EXPECT_FALSE(Inner->ParentFont());
    Inner->SetColor(clGreen);
    Outer->SetColor(clYellow);
    EXPECT_EQ(Inner->Color(), clGreen);
    EXPECT_FALSE(Inner->ParentColor());
}

TEST(ControlsBase, SystemClassUnderOurNameReportsToItsObject)
{
    TTestWindow Top;
    auto* Button = new TSystemButton(&Top);
    Button->SetParent(&Top);
    Button->SetBounds(10, 10, 80, 24);
    Button->SetCaption("Press");
    HWND Wnd = Button->Handle();

    char Class[64] = "";
    GetClassNameA(Wnd, Class, sizeof Class);
    EXPECT_STREQ(Class, "HalvenorBaseTestButton");
    EXPECT_EQ(TWinControl::FindControl(Wnd), Button);
    char Text[32] = "";
    GetWindowTextA(Wnd, Text, sizeof Text);
    EXPECT_STREQ(Text, "Press");
    EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageA(Wnd, WM_GETFONT, 0, 0)), FontHandle(TFont{}));

    SendMessageA(Wnd, BM_CLICK, 0, 0); // the system's button sends its parent WM_COMMAND
    EXPECT_EQ(Button->Clicks, 1);
    EXPECT_EQ(TWinControl::FindControl(GetDesktopWindow()), nullptr);
}

} // namespace
