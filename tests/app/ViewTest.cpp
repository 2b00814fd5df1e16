/*
 * Checks how the form's view settings show and hide its parts, limit its height and get stored.
 * ExpectView compares visibility, the actions' check marks and the minimum height together, so a
 * setting applied in one place and missed in another fails. The tests change settings through the
 * start-up text, the actions or WM_VIEW_CHANGED.
 */
#include "tests/app/Program.h"

namespace {

class View : public Program {
protected:
    static void ExpectView(bool Top, bool Timeline, bool Left, bool OnTop, int MinHeight) {
        EXPECT_EQ(SorvF->TopP->Visible(), Top);
        EXPECT_EQ(SorvF->TopVisibleA->Checked, Top);
        EXPECT_EQ(SorvF->GrMiddleP->Visible(), Timeline);
        EXPECT_EQ(SorvF->TimelineVisibleA->Checked, Timeline);
        for (TPanel* panel : {SorvF->InfoInP, SorvF->InfoMiddleP, SorvF->InfoOutP})
            EXPECT_EQ(panel->Visible(), Left) << panel->Name;
        EXPECT_EQ(SorvF->LeftVisibleA->Checked, Left);
        EXPECT_EQ(IsTopmost(SorvF->Handle()), OnTop);
        EXPECT_EQ(SorvF->OnTopA->Checked, OnTop);
        EXPECT_EQ(SorvF->MinHeight(), MinHeight);
    }
};

TEST_F(View, TheSavedSettingsApplyAtStartUp) {
    const struct {
        bool Top, Timeline, Left, OnTop;
        // The minimum is 40, plus 25 for the top panel, 15 for the timeline and 80 for the left
        // panels: 40 + 15 + 80 = 135. No two rows share a value, so it also names the case in the
        // trace.
        int MinHeight;
    } cases[] = {{1, 1, 1, 0, 160}, {0, 1, 1, 1, 135}, {1, 0, 1, 0, 145}, {0, 0, 1, 0, 120},
                 {1, 1, 0, 1, 80},  {0, 1, 0, 0, 55},  {1, 0, 0, 0, 65},  {0, 0, 0, 1, 40}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.MinHeight);
        Start("TopVis=" + std::to_string(c.Top) + "\nTimeVis=" + std::to_string(c.Timeline) +
              "\nLeftVis=" + std::to_string(c.Left) + "\nOnTop=" + std::to_string(c.OnTop));
        ExpectView(c.Top, c.Timeline, c.Left, c.OnTop, c.MinHeight);
        EXPECT_FALSE(SorvF->GraphP->Visible());
    }
}

TEST_F(View, TheActionsToggleAndAllButStayOnTopAreStored) {
    Start();
    SorvF->TopVisibleA->Execute();
    ExpectView(false, true, true, false, 135);
    SorvF->TimelineVisibleA->Execute();
    ExpectView(false, false, true, false, 120);
    SorvF->LeftVisibleA->Execute();
    SorvF->OnTopA->Execute();
    ExpectView(false, false, false, true, 40);

    // The message applies the stored settings again; staying on top is not among them, so it is
    // dropped.
    SendMessageA(SorvF->Handle(), WM_VIEW_CHANGED, 0, 0);
    ExpectView(false, false, false, false, 40);

    // 60 is allowed while the minimum is 40; showing the left panels lifts the minimum to 120 and
    // the window with it.
    SorvF->SetHeight(60);
    SorvF->LeftVisibleA->Execute();
    EXPECT_EQ(SorvF->Height(), 120);

    SorvF->OnTopA->Execute();
    Exit();
    EXPECT_EQ((TLog{Saved("TopVis"), Saved("TimeVis"), Saved("LeftVis"), Saved("OnTop")}), (TLog{"0", "0", "1", "0"}));
}

TEST_F(View, TheIncomingHalfGetsHalfOfWhatTheTimelineLeaves) {
    Start();
    SorvF->GraphP->SetHeight(100);
    EXPECT_EQ(SorvF->MainInP->Height(), 42);
    SorvF->TimelineVisibleA->Execute();
    EXPECT_EQ(SorvF->MainInP->Height(), 50);
    SorvF->TimelineVisibleA->Execute();
    EXPECT_EQ(SorvF->GrMiddleP->Top(), 43);

    // A setting that is applied already is not applied again.
    SorvF->MainInP->SetHeight(10);
    SendMessageA(SorvF->Handle(), WM_VIEW_CHANGED, 0, 0);
    EXPECT_EQ(SorvF->MainInP->Height(), 10);
}

}  // namespace
