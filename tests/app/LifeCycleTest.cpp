#include "app/About.h"
#include "tests/app/Program.h"

namespace {

using LifeCycle = Program;

TEST_F(LifeCycle, TheFirstStartShowsTheLastAdaptersDetailsAndPlaceholders) {
    Start();
    EXPECT_EQ(AdapterList(), (TLog{"A", "B", "C"}));
    EXPECT_EQ(Details(), (TLog{MacC, "!not_found!", "2027/01/02  09:05:07"}));
    EXPECT_EQ(Captions({SorvF->DurationST, SorvF->SpeedST, SorvF->InTotalST}),
              (TLog{"DurationST", "123.33 KB", "122.75 KB "}));
    EXPECT_EQ(Captions({SorvF->InfoMiddleP, SorvF->PeakInP, SorvF->PeakOutP}), (TLog{"000:00:00", "0.00 B", "0.00 B"}));
    EXPECT_EQ(SorvF->InfoOutP->Width(), SorvF->InfoInP->Width());
    EXPECT_EQ(Posted(), TLog{});
    EXPECT_EQ(Saved("Mac"), "(none)");
}

TEST_F(LifeCycle, TheSavedAddressChoosesTheAdapter) {
    fake::IfRows.insert(fake::IfRows.begin(), {fake::IfRow(1, "lo", 0, 0, {}), fake::IfRow(2, "tunnel", 0, 0, {})});
    const struct {
        std::string Mac, Entry, Chosen;
    } cases[] = {
        {MacB, "B", MacB},
        {"", "C", MacC},
        {"02-00-00-00-00-FF", "C", MacC},
        {"00-00-00-00-00-00", "lo", "00-00-00-00-00-00"},  // two have it
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Mac);
        Start("Mac=" + c.Mac);
        EXPECT_EQ(TextOf(SorvF->AdaptersCB->Handle()), c.Entry);
        EXPECT_EQ(SorvF->MacAddrST->Caption(), c.Chosen);
        Exit();
        EXPECT_EQ(Saved("Mac"), c.Chosen);
    }
}

TEST_F(LifeCycle, SavedBoundsApplyAsFarAsTheyGiveAUsableWindow) {
    Start();
    const int w = SorvF->Width(), h = SorvF->Height();
    const int desktopW = GetSystemMetrics(SM_CXVIRTUALSCREEN), desktopH = GetSystemMetrics(SM_CYVIRTUALSCREEN);
    auto stored = [](int Left, int Top, int Width, int Height, int Pos = 1) {
        return (testing::Message() << "Pos=" << Pos << "\nLeft=" << Left << "\nTop=" << Top << "\nWidth=" << Width
                                   << "\nHeight=" << Height)
            .GetString();
    };
    const std::pair<std::string, TRect> cases[] = {
        {stored(30, 40, 600, 400), Bounds(30, 40, 600, 400)},
        {stored(30, 40, 600, 400, 0), Bounds(155, 144, w, h)},
        {stored(-590, -10, 600, 400), Bounds(-590, -10, 600, 400)},
        {stored(30, 40, 600, 10), Bounds(30, 40, 600, 160)},  // the minimum height
        {stored(0, 0, desktopW, desktopH), Bounds(0, 0, desktopW, desktopH)},
        {"Pos=1", Bounds(-1, -1, w, h)},
        {stored(30, 40, 0, 400), Bounds(30, 40, w, 400)},
        {stored(30, 40, 600, desktopH + 1), Bounds(30, 40, 600, h)},
        {stored(30, 40, INT_MAX, INT_MAX), Bounds(30, 40, w, h)},
        {stored(desktopW, 40, 600, 400), Bounds(155, 144, 600, 400)},
        {stored(-300, 40, 300, 400), Bounds(155, 144, 300, 400)},  // the laid-out width would reach the screen
        {stored(INT_MAX, INT_MAX, 600, 400), Bounds(155, 144, 600, 400)},
        {stored(30, INT_MIN, 600, 400), Bounds(155, 144, 600, 400)},
    };
    for (const auto& [settings, bounds] : cases) {
        SCOPED_TRACE(settings);
        Start(settings);
        RECT r;
        GetWindowRect(SorvF->Handle(), &r);
        EXPECT_EQ(Rect(r.left, r.top, r.right, r.bottom), bounds);
    }
}

TEST_F(LifeCycle, TheControllersCountAsVisibleButCannotBeReached) {
    App.SetTitle("Sorvane");
    StartOnScreen();
    TForm *data = VyDataF, *options = VyOptionsF;
    EXPECT_TRUE(data->Visible() && options->Visible());
    EXPECT_EQ(data->BoundsRect(), Bounds(146, 197, 149, 0));
    EXPECT_EQ(options->BoundsRect(), Bounds(204, 272, 371, 0));

    PressKeys({VK_CONTROL, 'D'});
    PressKeys({VK_CONTROL, 'O'});
    EXPECT_EQ(VyDataF, data);
    EXPECT_EQ(VyOptionsF, options);
    EXPECT_EQ(ShownWindows(), (TLog{"Halvenor", "Sorvane"}));

    SorvF->Hide();
    PressKeys({VK_MENU, 'C'});
    EXPECT_TRUE(options->Visible());
}

TEST_F(LifeCycle, APickBecomesTheChosenAdapterWhenItsMessageArrives) {
    Start();
    fake::IfRows[1].dwInOctets += 2048;
    Tick(9000);
    SendMessageA(SorvF->AdaptersCB->Handle(), WM_KEYDOWN, VK_UP, 0);
    EXPECT_EQ(SorvF->MacAddrST->Caption(), MacC);

    EXPECT_EQ(Posted(), TLog{"1515 22"});
    EXPECT_EQ(Details(), (TLog{MacB, "192.168.  1. 20", "2027/01/02  09:05:07"}));
    EXPECT_EQ(InRow(), TLog(4, "2.00 KB "));

    Tick(1024, 0, 1);
    EXPECT_EQ(SorvF->InTotalST->Caption(), "3.00 KB ");
    // The graph keeps the first adapter's sample.
    EXPECT_EQ(Captions({SorvF->CurrentInP, SorvF->PeakInP}), (TLog{"1.00 KB", "8.79 KB"}));

    SendMessageA(SorvF->Handle(), WM_ADAPTER_SELECTED, 0, 999);
    Exit();
    EXPECT_EQ(Saved("Mac"), MacB);
}

TEST_F(LifeCycle, ExitSavesTheSettingsWithTheBoundsOfStartUp) {
    Start("DataFormat=1\nColIn=$00FF00\nTimeVis=0\nLeft=7");
    const std::string width = std::to_string(SorvF->Width()), height = std::to_string(SorvF->Height());
    SorvF->SetBounds(400, 300, 600, 500);
    Exit();
    TLog values;
    for (const char* key : {"Pos", "Left", "Top", "Width", "Height", "TopVis", "TimeVis", "DataFormat", "ColIn", "Mac"})
        values.push_back(Saved(key));
    EXPECT_EQ(values, (TLog{"0", "155", "144", width, height, "1", "0", "1", "65280", MacC}));
}

TEST_F(LifeCycle, AFailingSaveIsReportedAndTheWindowGoesAllTheSame) {
    Start();
    HWND window = SorvF->Handle();
    IniPath = Folder.Path + "missing\\Sorv.ini";
    Exit();
    EXPECT_EQ(std::exchange(Errors, {}), TLog{"Unable to write to " + IniPath});
    EXPECT_FALSE(IsWindow(window));
}

TEST_F(LifeCycle, TheEndOfTheSessionSavesAtOnceAndOnlyOnce) {
    for (bool toldFirstToTheApplication : {false, true}) {
        SCOPED_TRACE(toldFirstToTheApplication);
        Start();
        EndSession({toldFirstToTheApplication ? App.Handle() : SorvF->Handle()});
        EXPECT_EQ(Saved("Mac"), MacC);
        ASSERT_TRUE(DeleteFileA(IniPath.c_str()));
        EndSession(TopLevelWindows());
        Exit();
        EXPECT_EQ(Saved("Mac"), "(none)");
    }
}

TEST_F(LifeCycle, TheEndOfTheSessionSavesUnderTheAboutBoxAndClosesIt) {
    StartOnScreen();
    TMeanwhile windows([] { return AboutBox && AboutBox->Visible(); },
                       [&] {
                           EndSession(TopLevelWindows());
                           EXPECT_EQ(Saved("Mac"), MacC);
                       });
    SorvF->AboutA->Execute();
    EXPECT_TRUE(windows.Done);
}

TEST_F(LifeCycle, ACancelledEndOfTheSessionChangesNothing) {
    Start();
    EndSession(TopLevelWindows(), false);
    EXPECT_EQ(Saved("Mac"), "(none)");
    EXPECT_FALSE(App.Terminated());
    Exit();
    EXPECT_EQ(Saved("Mac"), MacC);
}

TEST_F(LifeCycle, AFailingSaveDoesNotHoldUpTheEndOfTheSession) {
    Start();
    IniPath = Folder.Path + "missing\\Sorv.ini";
    EndSession(TopLevelWindows());
    EXPECT_TRUE(App.Terminated());
    Exit();
    EXPECT_EQ(Errors, TLog{});
}

// Through WinMain, with the real error report.
class FailedStart : protected ScriptedMachine, public testing::Test {
protected:
    void ExpectEndWith(const std::string& Text) {
        const std::string settings = "[Main]\r\nMac=kept\r\n";
        WriteBytes(IniPath, settings);
        TMeanwhile user([] { return FindVisibleWindow("#32770"); },
                        [&] {
                            HWND box = FindVisibleWindow("#32770");
                            EXPECT_EQ(TextOf(GetDlgItem(box, 0xFFFF)), Text);
                            EXPECT_EQ(ShownWindows(), TLog{"Sorvane"});
                            int readings = fake::IfScript.SizeCalls;
                            Sleep(1100);
                            Pump();
                            EXPECT_EQ(fake::IfScript.SizeCalls, readings) << "it ticked";
                            PostMessageA(box, WM_COMMAND, IDOK, 0);
                        });
        EXPECT_EQ(WinMain(GetModuleHandleA(nullptr), nullptr, nullptr, SW_SHOWDEFAULT), 1);
        EXPECT_TRUE(user.Done);
        EXPECT_EQ(ReadBytes(IniPath), settings);
    }
};

TEST_F(FailedStart, NoAdapter) {
    fake::IfRows.clear();
    ExpectEndWith("No network adapter was found.");
}

TEST_F(FailedStart, AnErrorHalfWayThrough) {
    TReplaced broken(DateTimeFormats, []() -> TDateTimeFormats { throw std::runtime_error("no locale"); });
    ExpectEndWith("no locale");
}

}  // namespace
