/*
 * Drives the main form second by second with made-up traffic and reads the results from its
 * labels, panels and graphs. Start brings the program up with the given settings, and Tick then
 * passes one second with the given incoming and outgoing bytes. Between ticks the tests change
 * shared state such as Time and fake::IfRows to steer what the next tick finds.
 */
#include "tests/app/Program.h"

namespace {

using Ticks = Program;

// The idle middle tick stays out of the average: (3000 + 1000) / 2 = 2000 bytes, shown as 1.95 KB
// or, times 8, as 16.00 Kbps. Format 2 blanks the rates and the speed, while the totals still
// appear in bytes.
TEST_F(Ticks, TheTextsInEachDataFormat) {
    const struct {
        const char *Format, *Speed;
        TLog In, Out;  // current, peak, average
    } cases[] = {
        {"0", "11.92 MB", {"1,000.00 B", "2.93 KB", "1.95 KB"}, {"10.00 B", "50.00 B", "30.00 B"}},
        {"1", "100.00 Mbps", {"8.00 Kbps", "24.00 Kbps", "16.00 Kbps"}, {"80.00 bps", "400.00 bps", "240.00 bps"}},
        {"2", "--", {"--", "--", "--"}, {"--", "--", "--"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Format);
        Start(std::string("DataFormat=") + c.Format);
        Tick(3000, 50);
        Tick();
        Tick(1000, 10);
        EXPECT_EQ(Captions({SorvF->DurationST, SorvF->InfoMiddleP, SorvF->SpeedST}),
                  (TLog{"000:00:03", "000:00:03", c.Speed}));
        EXPECT_EQ(InRow(), (TLog{c.In[0] + " ", c.In[1] + " ", c.In[2] + " ", "3.91 KB "}));
        EXPECT_EQ(OutRow(), (TLog{c.Out[0] + " ", c.Out[1] + " ", c.Out[2] + " ", "60.00 B "}));
        EXPECT_EQ(Captions({SorvF->CurrentInP, SorvF->PeakInP, SorvF->AvgInP}), c.In);
        EXPECT_EQ(Captions({SorvF->CurrentOutP, SorvF->PeakOutP, SorvF->AvgOutP}), c.Out);
    }
}

TEST_F(Ticks, TheLargestRateConvertsWithoutOverflow) {
    Start("DataFormat=1");
    // The largest 32-bit count times 8 is 34,359,738,360, which needs a wider type.
    Tick(4294967295u);
    EXPECT_EQ(Captions({SorvF->InOctSecST, SorvF->CurrentInP, SorvF->PeakInP}),
              (TLog{"34.36 Gbps ", "34.36 Gbps", "34.36 Gbps"}));
}

TEST_F(Ticks, TheGraphAreaForgetsWhatLeavesItsWidthAndThePanelsDoNot) {
    Start();
    Tick(4096);
    // With the 4096 these make 459 samples, exactly the graph's width, so the peak is still in
    // view; one more tick pushes it out.
    for (int i = 0; i < 458; ++i)
        Tick(1);
    EXPECT_EQ(SorvF->PeakInP->Caption(), "4.00 KB");
    Tick(1);
    EXPECT_EQ(Captions({SorvF->PeakInP, SorvF->InPeakSecST}), (TLog{"1.00 B", "4.00 KB "}));
}

TEST_F(Ticks, TheTimelineGoesBackByTheIncomingGraphsWidth) {
    Start();
    auto timeline = [&](int Hour, int Minute, int Second) {
        Time = OnJanuary2nd2027(Hour, Minute, Second);
        Tick();
        return Captions({SorvF->TimeLeftP, SorvF->TimeMiddleP, SorvF->TimeRightP});
    };
    ASSERT_EQ(SorvF->GrInP->Width(), 459);
    EXPECT_EQ(timeline(14, 30, 0), (TLog{" 14:30", "14:26", "14:22 "}));
    EXPECT_EQ(timeline(0, 5, 0), (TLog{" 00:05", "00:01", "23:57 "}));
    // The middle label goes back 3:49, so 14:29:49 gives 14:26:00 and a second earlier gives
    // 14:25:59.
    EXPECT_EQ(timeline(14, 29, 49)[1], "14:26");  // 229 seconds, not 230
    EXPECT_EQ(timeline(14, 29, 48)[1], "14:25");

    SorvF->GraphP->SetWidth(0);
    EXPECT_EQ(timeline(14, 30, 0), (TLog{" 14:30", "14:30", "14:30 "}));
    EXPECT_EQ(SorvF->PeakInP->Caption(), "0.00 B");
}

TEST_F(Ticks, AnAdapterThatLeavesKeepsItsFiguresAndOneThatComesIsNotListed) {
    Start();
    Tick(2048);
    fake::IfRows[2] = fake::IfRow(44, "D");
    Tick(1);
    EXPECT_EQ(InRow(), TLog(4, "2.00 KB "));
    EXPECT_EQ(SorvF->DurationST->Caption(), "000:00:01");
    // The graph takes a sample on both ticks, although the duration counts just the first.
    EXPECT_EQ(GraphOn(SorvF->GrInP).Queue->Strobes.size(), 2u);
    EXPECT_EQ(AdapterList(), (TLog{"A", "B", "C"}));
}

TEST_F(Ticks, AClosedDataControllerFreezesThePanelsUntilItsActionMakesANewOne) {
    Start();
    Tick();
    VyDataF->Close();
    Tick();
    EXPECT_EQ(Captions({SorvF->DurationST, SorvF->InfoMiddleP}), (TLog{"000:00:01", "000:00:02"}));
    SorvF->DataA->Execute();
    Tick();
    // The second that passed while the controller was closed is counted too, hence 3 and not 2.
    EXPECT_EQ(SorvF->DurationST->Caption(), "000:00:03");
}

TEST_F(Ticks, GivenAHeightTheGraphsGrowAwayFromTheTimelineInTheSavedColours) {
    StartOnScreen("ColBkg=$00FFFF\nColIn=$00FF00\nColOut=$FFFF00");
    for (TControl* covering : std::initializer_list<TControl*>{SorvF->Button1, SorvF->RxSpinEdit1})
        covering->Hide();
    SorvF->GraphP->SetHeight(113);
    SorvF->GraphP->Show();
    for (int i = 0; i < 5; ++i)
        Tick(10, 20);
    Pump();
    TRect in = InkOf(SorvF->GrInP, clLime), out = InkOf(SorvF->GrOutP, clAqua);
    // Both 10 and 20 fit into the graph's height, so they appear unscaled, one row per byte.
    EXPECT_EQ(Point(in.Top, in.Bottom), Point(SorvF->GrInP->Height() - 10, SorvF->GrInP->Height()));
    EXPECT_EQ(Point(out.Top, out.Bottom), Point(0, 20));
    // Background lies three pixels from the right edge, since five samples fill just the left end.
    for (TPanel* panel : {SorvF->GrInP, SorvF->GrOutP, SorvF->InfoMiddleP, SorvF->TimeMiddleP})
        EXPECT_EQ(PixelOf(panel->Handle(), panel->Width() - 3, 3), clYellow) << panel->Name;

    TSorvF& f = *SorvF;
    for (TControl* text :
         std::initializer_list<TControl*>{f.InL, f.InOctSecST, f.InPeakSecST, f.InAvgSecST, f.InTotalST})
        EXPECT_EQ(text->Font().Color, clLime) << text->Name;
    for (TControl* text :
         std::initializer_list<TControl*>{f.OutL, f.OutOctSecST, f.OutPeakSecST, f.OutAvgSecST, f.OutTotalST})
        EXPECT_EQ(text->Font().Color, clAqua) << text->Name;
}

}  // namespace
