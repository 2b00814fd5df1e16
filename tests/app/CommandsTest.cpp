#include "app/About.h"
#include "tests/app/Program.h"

#include <shellapi.h>

#include <cstring>

namespace {

const TLog OnScreen{"Halvenor", "Sorvane"};

// With a shell that, like the real one, adds only an icon that it lacks.
class Commands : public Program {
protected:
    Commands() {
        App.SetTitle("Sorvane");
        StartOnScreen("OnTop=1");
    }

    bool Answer(DWORD Message, TNotifyIconData& Data) {
        // Indexed by the message itself: NIM_ADD is 0, NIM_MODIFY 1 and NIM_DELETE 2.
        const char* names[] = {"add", "modify", "delete"};
        Calls.push_back(std::string(names[Message]) + ", " + std::to_string(ShownWindows().size()) + " shown");
        Record = Data;
        // Adding fails when the icon exists, changing or deleting fails when it does not.
        if (Refuses || HasIcon == (Message == NIM_ADD))
            return false;
        HasIcon = Message != NIM_DELETE;
        return true;
    }
    static void MouseOnIcon(UINT Event) {
        // The same message number, 0x401, and icon id, 1, that the expected record below asks the
        // shell to use.
        SendMessageA(SorvF->Handle(), WM_USER + 1, 1, Event);
        Pump();
    }
    static void TaskbarCreated() { SendMessageA(SorvF->Handle(), RegisterWindowMessageA("TaskbarCreated"), 0, 0); }

    bool Refuses = false, HasIcon = false;
    TLog Calls;
    TNotifyIconData Record{};
    // Comes after the members that Answer uses, so they are ready before the first call can
    // arrive.
    TReplaced<decltype(NotifyIcon)> Shell{NotifyIcon, std::bind_front(&Commands::Answer, this)};
};

TEST_F(Commands, TheIconComesBeforeTheWindowsGoAndGoesBeforeTheyComeBack) {
    const TRect bounds = SorvF->BoundsRect();
    SetFocus(SorvF->Button1->Handle());
    ClickOn(SorvF->ToolButton11);
    EXPECT_EQ(ShownWindows(), TLog{});
    const TNotifyIconData expected{
        88, SorvF->Handle(), 1, 7, 0x401, LoadIconA(GetModuleHandleA(nullptr), "MAINICON"), "Sorvane"};
    EXPECT_EQ(std::memcmp(&Record, &expected, 88), 0);

    // None of these may bring the windows back; only the double click of the left button does.
    for (UINT event : {0, WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP, WM_RBUTTONUP, WM_RBUTTONDBLCLK})
        MouseOnIcon(event);
    EXPECT_EQ(ShownWindows(), TLog{});

    // Cleared so that the comparison below sees what the delete call passed, not what is left from
    // the add.
    Record = {};
    MouseOnIcon(WM_LBUTTONDBLCLK);
    EXPECT_EQ(Calls, (TLog{"add, 2 shown", "delete, 0 shown"}));
    EXPECT_EQ(std::memcmp(&Record, &expected, 88), 0);
    EXPECT_EQ(ShownWindows(), OnScreen);
    EXPECT_EQ(GetFocus(), SorvF->Button1->Handle());
    EXPECT_EQ(SorvF->BoundsRect(), bounds);
    EXPECT_TRUE(IsTopmost(SorvF->Handle()));
}

TEST_F(Commands, ARefusedIconIsReportedAndTheWindowStays) {
    Refuses = true;
    PressKeys({VK_CONTROL, 'T'});
    EXPECT_EQ(std::exchange(Errors, {}), TLog{"The notification area did not accept the icon."});
    EXPECT_EQ(ShownWindows(), OnScreen);
}

TEST_F(Commands, ARestartedShellGetsTheIconAgainOrTheWindowComesBack) {
    // With the windows on screen there is no icon to restore, so the shell must not be called.
    TaskbarCreated();
    EXPECT_EQ(Calls, TLog{});

    SorvF->TrayA->Execute();
    // First the icon is lost and can be added anew; then it is still there and a plain add is
    // refused. Both must end with an icon and hidden windows.
    for (bool stillThere : {false, true}) {
        HasIcon = stillThere;
        TaskbarCreated();
        EXPECT_TRUE(HasIcon);
        EXPECT_EQ(ShownWindows(), TLog{});
    }

    Refuses = true;
    TaskbarCreated();
    EXPECT_EQ(ShownWindows(), OnScreen);
    Calls.clear();
    // The windows are back, so a further restart must not ask for an icon again.
    TaskbarCreated();
    EXPECT_EQ(Calls, TLog{});
}

TEST_F(Commands, TheTimerGoesOnUnderTheAboutBoxAndInTheTray) {
    SorvF->Timer->SetInterval(10);
    SorvF->Timer->SetEnabled(true);
    // Each call notes the present count of table reads: taken at 5, the condition holds from 7 on.
    auto twoMoreTicks = [] {
        return [from = fake::IfScript.TableCalls] { return fake::IfScript.TableCalls >= from + 2; };
    };

    std::string duration = SorvF->DurationST->Caption();
    TMeanwhile user(twoMoreTicks(), [&] {
        EXPECT_NE(SorvF->DurationST->Caption(), duration);
        EXPECT_EQ(GetWindow(AboutBox->Handle(), GW_OWNER), SorvF->Handle());
        AboutBox->Close();
    });
    // Returns only once the action above has closed the box, so the ticks it waited for came while
    // the box was up.
    SorvF->ToolButton10->Click();
    EXPECT_TRUE(user.Done);

    SorvF->TrayA->Execute();
    fake::IfRows[2].dwInOctets += 2048;
    EXPECT_TRUE(PumpUntil(twoMoreTicks()));
    MouseOnIcon(WM_LBUTTONDBLCLK);
    EXPECT_EQ(TextOf(SorvF->InTotalST->Handle()), "2.00 KB ");
}

TEST_F(Commands, TheBigButtonSwapsItsCaption) {
    const std::pair<const char*, const char*> cases[] = {
        {"Accelerate ! - OFF", "Accelerate ! - ON"},
        {"Accelerate ! - ON", "Accelerate ! - OFF"},
        {"accelerate ! - off", "Accelerate ! - OFF"},
    };
    // The last pair shows that the comparison minds case: a caption that is not exactly the OFF
    // text turns into it.
    for (const auto& [before, after] : cases) {
        SorvF->Button1->SetCaption(before);
        SorvF->Button1->Click();
        EXPECT_EQ(TextOf(SorvF->Button1->Handle()), after);
    }
}

}  // namespace
