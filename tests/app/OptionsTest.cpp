#include "app/About.h"
#include "tests/app/LayoutCheck.h"
#include "tests/app/Program.h"
#include "tests/app/Screenshot.h"

namespace {

class OptionsController : public Program {
protected:
    // On screen at the height that it was laid out with.
    static void Unfold() {
        VyOptionsF->Hide();
        VyOptionsF->SetClientHeight(245);
        VyOptionsF->Show();
        Pump();
    }
    static void PickByKey(TComboBox* List, UINT Key) { SendMessageA(List->Handle(), WM_KEYDOWN, Key, 0); }
};

TEST_F(OptionsController, TheLayout) {
    Start();
    Unfold();
    const std::type_index panel = typeid(TPanel), check = typeid(TCheckBox), speed = typeid(TSpeedButton);
    const TControlSpec specs[] = {
        // clang-format off
        {"Panel1", panel, "VyOptionsF", 0, 0, 371, 219, "", "client raised"},
        {"Label1", typeid(TLabel), "Panel1", 6, 12, 85, 13, "Active adapter", "flush-right"},
        {"Label2", typeid(TLabel), "Panel1", 17, 40, 74, 13, "Data format", "flush-right"},
        {"AdaptersCB", typeid(TComboBox), "Panel1", 94, 8, 273, 21, "", "", {}, clWindow},
        {"DataFormatCB", typeid(TComboBox), "Panel1", 94, 36, 65, 21, "", "", {}, clWindow},
        {"GroupBox1", typeid(TGroupBox), "Panel1", 8, 59, 177, 125, "Colors"},
        {"BackColP", panel, "GroupBox1", 10, 24, 146, 24, "", "lowered", {}, clWhite},
        {"BackColSB", speed, "BackColP", 0, 1, 73, 22, "Background", "", {}, clWindow},
        {"InColP", panel, "GroupBox1", 10, 56, 146, 24, "", "lowered", {}, clRed},
        {"InColSB", speed, "InColP", 1, 1, 73, 22, "In traffic", "", {}, clWindow},
        {"OutColP", panel, "GroupBox1", 10, 89, 146, 24, "", "lowered", {}, clBlue},
        {"OutColSB", speed, "OutColP", 1, 1, 73, 22, "Out traffic", "", {}, clWindow},
        {"GroupBox2", typeid(TGroupBox), "Panel1", 202, 59, 161, 125, "View"},
        {"OnTopCB", check, "GroupBox2", 16, 16, 97, 17, "Stay on top"},
        {"TopBarVisibleCB", check, "GroupBox2", 16, 40, 97, 17, "Top bar visible"},
        {"LeftVisibleCB", check, "GroupBox2", 16, 64, 97, 17, "Left panel visible"},
        {"TimelineVisibleCB", check, "GroupBox2", 16, 89, 97, 17, "Timeline visible"},
        {"SavePosCB", check, "Panel1", 16, 192, 97, 17, "Save position", "", {}, clBtnFace, "Save main windows size and position"},
        {"Panel2", panel, "VyOptionsF", 0, 219, 371, 26, "", "bottom"},
        {"BitBtn1", typeid(TBitBtn), "Panel2", 295, 1, 75, 25, "&Close"},
        {"SaveSettSB", typeid(TBitBtn), "Panel2", 217, 1, 75, 25, "Save"},
        {"AboutBB", typeid(TBitBtn), "Panel2", 139, 1, 75, 25, "About"},
        // clang-format on
    };
    ExpectControls(*VyOptionsF, specs);
    EXPECT_EQ(TextOf(VyOptionsF->Handle()), "Options");
    EXPECT_TRUE(VyOptionsF->AdaptersCB->Items().empty());
    EXPECT_FALSE(InkOf(VyOptionsF->SaveSettSB, clNavy).IsEmpty());
    EXPECT_FALSE(InkOf(VyOptionsF->AboutBB, clYellow).IsEmpty());
    EXPECT_TRUE(InkOf(VyOptionsF->AboutBB, clFuchsia).IsEmpty());
    EXPECT_TRUE(SaveScreenshot(VyOptionsF->Handle(), L"options.png"));

    TLog tabs;
    for (int i = 0; i < 10; ++i, PressKeys({VK_TAB}))
        tabs.push_back(TWinControl::FindControl(GetFocus())->Name);
    EXPECT_EQ(tabs, (TLog{"AdaptersCB", "DataFormatCB", "TopBarVisibleCB", "LeftVisibleCB", "TimelineVisibleCB",
                          "OnTopCB", "SavePosCB", "BitBtn1", "SaveSettSB", "AboutBB"}));
}

TEST_F(OptionsController, EachCheckBoxShowsAndStoresItsOwnSetting) {
    const struct {
        TCheckBox* TVyOptionsF::*Box;
        std::string Key;
        TAction* TSorvF::*Applied;
    } cases[] = {
        {&TVyOptionsF::TopBarVisibleCB, "TopVis", &TSorvF::TopVisibleA},
        {&TVyOptionsF::LeftVisibleCB, "LeftVis", &TSorvF::LeftVisibleA},
        {&TVyOptionsF::TimelineVisibleCB, "TimeVis", &TSorvF::TimelineVisibleA},
        {&TVyOptionsF::OnTopCB, "OnTop", &TSorvF::OnTopA},
        {&TVyOptionsF::SavePosCB, "Pos", nullptr},
    };
    for (const auto& c : cases) {
        for (bool stored : {false, true}) {
            const std::string setting = c.Key + "=" + std::to_string(stored);
            SCOPED_TRACE(setting);
            Start(setting);
            EXPECT_EQ((VyOptionsF->*c.Box)->Checked(), stored);
            EXPECT_EQ(Posted(), TLog{});
            (VyOptionsF->*c.Box)->Click();
            EXPECT_EQ(Posted(), c.Applied ? TLog{"1518 0"} : TLog{});
            EXPECT_TRUE(!c.Applied || (SorvF->*c.Applied)->Checked != stored);
            EXPECT_EQ(Saved(c.Key.c_str()), std::to_string(stored));
            Exit();
            EXPECT_EQ(Saved(c.Key.c_str()), std::to_string(!stored));
        }
    }
}

TEST_F(OptionsController, ANewDataFormatShowsAtTheNextTick) {
    Start("DataFormat=2");
    EXPECT_EQ(VyOptionsF->DataFormatCB->ItemIndex(), -1);
    Start();
    EXPECT_EQ(TextOf(VyOptionsF->DataFormatCB->Handle()), "Bytes");
    Tick();
    PickByKey(VyOptionsF->DataFormatCB, VK_DOWN);
    EXPECT_EQ(TextOf(VyOptionsF->DataFormatCB->Handle()), "Bits");
    EXPECT_EQ(Posted(), TLog{"1516 1"});
    EXPECT_EQ(SorvF->SpeedST->Caption(), "11.92 MB");
    Tick();
    EXPECT_EQ(SorvF->SpeedST->Caption(), "100.00 Mbps");
}

TEST_F(OptionsController, OnlyAConfirmedNewColourIsStoredAndPosted) {
    Start();
    const struct {
        TSpeedButton* Button;
        TColor Old, New;
        std::function<TColor()> Shown;
    } cases[] = {
        {VyOptionsF->BackColSB, clWhite, 0x10, [] { return SorvF->GrInP->Color(); }},
        {VyOptionsF->InColSB, clRed, 0x20, [] { return SorvF->InTotalST->Font().Color; }},
        {VyOptionsF->OutColSB, clBlue, 0x30, [] { return GraphOn(SorvF->GrOutP).GraphColor; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Button->Name);
        auto choose = [&](TColor Color, bool Confirm) {
            TReplaced user(ChooseColorDialog, [&](CHOOSECOLORA* Dialog) {
                EXPECT_EQ(std::exchange(Dialog->rgbResult, Color), c.Old);
                return Confirm;
            });
            c.Button->Click();
            return Posted();
        };
        EXPECT_EQ(choose(c.New, false), TLog{});
        EXPECT_EQ(choose(c.Old, true), TLog{});
        EXPECT_EQ(c.Button->Parent()->Color(), c.Old);
        EXPECT_EQ(choose(c.New, true), TLog{"1517 " + std::to_string(c.New)});
        EXPECT_EQ(c.Button->Parent()->Color(), c.New);
        EXPECT_EQ(c.Shown(), c.New);
    }
    Exit();
    EXPECT_EQ((TLog{Saved("ColBkg"), Saved("ColIn"), Saved("ColOut")}), (TLog{"16", "32", "48"}));
}

TEST_F(OptionsController, SaveWritesAtOnceAndAboutShowsTheBox) {
    Start("Mac=unknown");
    VyOptionsF->SaveSettSB->Click();
    EXPECT_EQ(Saved("Mac"), MacC);
    EXPECT_EQ(Posted(), TLog{});

    TMeanwhile user([] { return AboutBox && AboutBox->Visible(); }, [] { AboutBox->Close(); });
    VyOptionsF->AboutBB->Click();
    EXPECT_TRUE(user.Done);
}

TEST_F(OptionsController, AnAdapterThatIsNotListedIsPostedButSelectsNothing) {
    Start();
    const TTraffic unlisted(fake::IfRow(44));
    VyOptionsF->SetCurrentAdapter(&unlisted);
    EXPECT_EQ(SorvF->AdaptersCB->ItemIndex(), -1);
    EXPECT_EQ(Posted(), TLog{"1515 44"});
}

TEST_F(OptionsController, ClosedItPostsOnlyViewChangesAndItsActionMakesANewOne) {
    Start();
    TVyOptionsF* closed = VyOptionsF;
    closed->BitBtn1->Click();
    PickByKey(SorvF->AdaptersCB, VK_UP);
    PickByKey(closed->DataFormatCB, VK_DOWN);
    closed->TopBarVisibleCB->Click();
    EXPECT_EQ(Posted(), TLog{"1518 0"});
    EXPECT_EQ(SorvF->MacAddrST->Caption(), MacC);

    fake::IfRows.push_back(fake::IfRow(44, "D"));
    Tick();
    SorvF->OptionsA->Execute();
    EXPECT_NE(VyOptionsF, closed);
    EXPECT_EQ(AdapterList(), (TLog{"A", "B", "C", "D"}));
    EXPECT_EQ(SorvF->AdaptersCB->ItemIndex(), 2);
    EXPECT_EQ(Posted(), (TLog{"1518 0", "1518 0"}));  // left panel and timeline are on
}

}  // namespace
