/*
 * Runs a copy of the real program in a temporary folder and works it from outside with keys, mouse
 * and messages. A TSorvProcess starts it and waits for the keyboard focus that PickLoopback and
 * SendToTray need for their key strokes. Results are read from control texts, the settings file,
 * the exit code or the shell, and where the other process needs time to react, PumpUntil polls for
 * them.
 */
#include "tests/e2e/SorvProcess.h"
#include "tests/support/Loopback.h"

#include <shellapi.h>

namespace {

// Where a user sees them in the main window.
constexpr POINT Adapter{200, 150}, Duration{450, 180}, Ip{300, 208}, InTotal{450, 254}, OutTotal{450, 281};

class Sorv : public testing::Test {
protected:
    Sorv() { EXPECT_TRUE(CopyFileW(L"Sorv.exe", Widen(Exe).c_str(), TRUE)); }

    // From the top of the list, where this machine has its loopback adapter.
    static void PickLoopback(const TSorvProcess& Program) {
        PressKeys({VK_HOME});
        ASSERT_TRUE(PumpUntil([&] { return Program.TextAt(Ip) == "127.  0.  0.  1"; })) << Program.TextAt(Ip);
        EXPECT_EQ(Program.TextAt(Adapter), "lo");
    }

    static void SendToTray(const TSorvProcess& Program) {
        PressKeys({VK_CONTROL, 'T'});
        EXPECT_TRUE(PumpUntil([&] { return !IsWindowVisible(Program.Window("Sorvane")); }));
        EXPECT_FALSE(IsWindowVisible(Program.Window()));
    }
    // The shell modifies or deletes only an icon that it has.
    static bool TellShell(DWORD Message, const TSorvProcess& Program) {
        // An icon is known by its window and number. No flags are set, so NIM_MODIFY changes
        // nothing and merely tells whether the icon exists.
        NOTIFYICONDATAA icon{};
        icon.cbSize = NOTIFYICONDATAA_V1_SIZE;
        icon.hWnd = Program.Window();
        icon.uID = 1;
        return Shell_NotifyIconA(Message, &icon);
    }

    TTempFolder Folder{ForeignName};
    // Both are built from Folder.Path, so they must stay declared after Folder.
    std::string Exe = Folder.Path + "Sorv.exe", Ini = Folder.Path + "Sorv.ini";
};

TEST_F(Sorv, ItTicksAndCountsLoopbackTraffic) {
    TSorvProcess program(Exe);
    EXPECT_TRUE(IsWindowVisible(program.Window("Sorvane")));
    EXPECT_TRUE(PumpUntil([&] { return program.TextAt(Duration).starts_with("000:00:"); }));
    const std::string first = program.TextAt(Duration);
    PickLoopback(program);

    SendOverLoopback(3 << 20);
    for (POINT total : {InTotal, OutTotal}) {
        auto counted = [&] {
            const std::string text = program.TextAt(total);
            // The unit is checked first, since a smaller total in KB could also start with 3 or
            // more; 3 << 20 bytes are 3.00 MB.
            return text.ends_with(" MB ") && std::stod(text) >= 3;
        };
        EXPECT_TRUE(PumpUntil(counted)) << program.TextAt(total);
    }
    // The fields are zero-padded to a fixed width, so string order is time order.
    EXPECT_GT(program.TextAt(Duration), first);
}

TEST_F(Sorv, AnAdapterPickedByKeyboardIsChosenAtTheNextStart) {
    {
        TSorvProcess program(Exe);
        // Otherwise the second start could show lo without having read a saved choice, and the
        // test would prove nothing.
        if (program.TextAt(Adapter) == "lo")
            GTEST_SKIP() << "this machine has no other adapter to start from";
        PickLoopback(program);
        PressKeys({VK_CONTROL, 'X'});
        EXPECT_EQ(program.ExitCode(), 0u);
    }
    EXPECT_NE(ReadBytes(Ini).find("Mac=00-00-00-00-00-00"), std::string::npos) << ReadBytes(Ini);
    TSorvProcess program(Exe);
    EXPECT_EQ(program.TextAt(Adapter), "lo");
    EXPECT_EQ(program.TextAt(Ip), "127.  0.  0.  1");
}

TEST_F(Sorv, ItGoesToTheTraySurvivesARestartOfTheShellAndComesBackOnADoubleClick) {
    TSorvProcess program(Exe);
    SendToTray(program);
    // Taking the icon away and broadcasting TaskbarCreated imitate a restarted shell; NIM_MODIFY
    // succeeds again once the program has added its icon anew.
    ASSERT_TRUE(TellShell(NIM_DELETE, program));
    PostMessageA(HWND_BROADCAST, RegisterWindowMessageA("TaskbarCreated"), 0, 0);
    ASSERT_TRUE(PumpUntil([&] { return TellShell(NIM_MODIFY, program); }));

    // Without a desktop's tray, Wine shows the icons in a window of its own.
    HWND tray = nullptr;
    ASSERT_TRUE(PumpUntil([&] { return IsWindowVisible(tray = FindWindowA(nullptr, "Wine System Tray")); }));
    MoveMouse(tray, 8, 8);
    MouseButtons({MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP});
    EXPECT_TRUE(PumpUntil([&] { return program.HasKeyboard(); }));
    EXPECT_TRUE(IsWindowVisible(program.Window("Sorvane")));
    EXPECT_FALSE(TellShell(NIM_MODIFY, program));
}

TEST_F(Sorv, TheEndOfTheSessionWritesTheSettingsFromTheTray) {
    TSorvProcess program(Exe);
    PickLoopback(program);
    SendToTray(program);
    EndSession({program.Window()});
    // Read before the exit is awaited, so the settings must be on disk when EndSession returns.
    EXPECT_NE(ReadBytes(Ini).find("Mac=00-00-00-00-00-00"), std::string::npos) << ReadBytes(Ini);
    EXPECT_EQ(program.ExitCode(), 0u);
}

}  // namespace
