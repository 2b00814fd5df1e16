#include "tests/e2e/SorvProcess.h"
#include "tests/support/Loopback.h"

namespace {

// Where a user sees them in the main window.
constexpr POINT Adapter{200, 150}, Duration{450, 180}, Ip{300, 208}, InTotal{450, 254}, OutTotal{450, 281};

class Sorv : public testing::Test {
protected:
    Sorv() { EXPECT_TRUE(CopyFileA("Sorv.exe", Exe.c_str(), TRUE)); }

    // From the top of the list, where this machine has its loopback adapter.
    static void PickLoopback(const TSorvProcess& Program) {
        PressKeys({VK_HOME});
        ASSERT_TRUE(PumpUntil([&] { return Program.TextAt(Ip) == "127.  0.  0.  1"; })) << Program.TextAt(Ip);
        EXPECT_EQ(Program.TextAt(Adapter), "lo");
    }

    TTempFolder Folder;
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
            return text.ends_with(" MB ") && std::stod(text) >= 3;
        };
        EXPECT_TRUE(PumpUntil(counted)) << program.TextAt(total);
    }
    EXPECT_GT(program.TextAt(Duration), first);
}

TEST_F(Sorv, AnAdapterPickedByKeyboardIsChosenAtTheNextStart) {
    {
        TSorvProcess program(Exe);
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

}  // namespace
