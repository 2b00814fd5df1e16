#include "app/SorvU.h"
#include "tests/app/LayoutCheck.h"
#include "tests/app/Screenshot.h"

namespace {

using TLog = std::vector<std::string>;

// The window as laid out: its creation and destruction handlers are taken off.
class TLaidOutF : public TSorvF {
public:
    explicit TLaidOutF(TComponent* AOwner) : TSorvF(AOwner) {
        EXPECT_TRUE(std::exchange(OnCreate, nullptr));
        EXPECT_TRUE(std::exchange(OnDestroy, nullptr));
        EXPECT_TRUE(std::exchange(GraphP->OnResize, nullptr));
        EXPECT_TRUE(std::exchange(Timer->OnTimer, nullptr));
    }
};

class MainLayout : public WithApplication {
protected:
    MainLayout() {
        App.CreateForm(F);
        F->Show();
        MoveMouse(F->Handle(), 300, 80);
    }
    void LogActions() {
        for (TAction* action : F->ActionL->Actions)
            action->OnExecute = [this](TComponent* Sender) { Log.push_back(Sender->Name); };
    }
    TLaidOutF* F = nullptr;
    TLog Log;
};

TEST_F(MainLayout, TheWindow) {
    HWND w = F->Handle();
    EXPECT_EQ(TextOf(w), "Halvenor");
    EXPECT_EQ(F->Left(), 155);
    EXPECT_EQ(F->Top(), 144);
    EXPECT_EQ(F->ClientRect(), Rect(0, 0, 532, 315));
    EXPECT_EQ(F->MinHeight(), 165);
    EXPECT_TRUE(HasStyle(w, WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX));
    EXPECT_FALSE(HasStyle(w, WS_MAXIMIZEBOX));
    EXPECT_FALSE(HasStyle(w, WS_THICKFRAME));
    EXPECT_NE(App.Icon(), LoadIconA(nullptr, IDI_APPLICATION));

    EXPECT_TRUE(F->Timer->Enabled());
    EXPECT_EQ(F->Timer->Interval(), 1000u);
    EXPECT_EQ(TextOf(F->RxSpinEdit1->Handle()), "5");
    EXPECT_TRUE(F->AdaptersCB->Items().empty());
    EXPECT_EQ(SendMessageA(F->AdaptersCB->Handle(), CB_GETITEMHEIGHT, 0, 0), 16);
    EXPECT_TRUE(F->AdaptersCB->OnChange);
    EXPECT_TRUE(F->Button1->OnClick);

    HMENU menu = GetSystemMenu(w, FALSE);
    EXPECT_EQ(MenuText(menu, SC_MINIMIZE, MF_BYCOMMAND), "Mi&nimize");
    EXPECT_EQ(MenuText(menu, SC_MAXIMIZE, MF_BYCOMMAND), "Ma&ximize/Restore");
    EXPECT_EQ(MenuText(menu, SC_CLOSE, MF_BYCOMMAND), "&Close");
    EXPECT_NE(PixelOf(w, 300, 80), GetSysColor(COLOR_BTNFACE));  // skinned

    EXPECT_TRUE(SaveScreenshot(w, L"main-window.png"));
}

TEST_F(MainLayout, EveryControl) {
    EXPECT_EQ(F->GraphP->BoundsRect(), Bounds(0, 25, 532, 0));
    EXPECT_EQ(F->GrInP->BoundsRect(), Bounds(71, 0, 459, 46));
    EXPECT_EQ(F->MainOutP->BoundsRect(), Bounds(1, 62, 530, 0));
    // At this height docking must give the graph area the places it was drawn with.
    F->GraphP->SetHeight(113);

    const std::type_index panel = typeid(TPanel), label = typeid(TLabel), staticText = typeid(TStaticText);
    const TFontSpec ten{10}, bold{10, fsBold}, in{10, fsBold, 255}, out{10, fsBold, 16711680};
    const TControlSpec specs[] = {
        // clang-format off
        {"Label10", label, "SorvF", 80, 98, Fit, Fit, "Check Period", "", bold},
        {"GraphP", panel, "SorvF", 0, 25, 532, 113, "", "hidden custom lowered"},
        {"TopP", panel, "SorvF", 0, 0, 532, 25, "", "top"},
        {"Panel2", panel, "SorvF", 0, 222, 531, 91, "", "custom raised"},
        {"Panel3", panel, "SorvF", 0, 195, 531, 26, "", "custom raised"},
        {"Panel4", panel, "SorvF", 0, 168, 531, 27, "", "custom raised"},
        {"AdaptersCB", typeid(TComboBox), "SorvF", 0, 141, 529, 24, "", "", bold, clWindow},
        {"Button1", typeid(TButton), "SorvF", 8, 40, 177, 41, "Accelerate ! - OFF", "", {12, fsBold}},
        {"RxSpinEdit1", typeid(TRxSpinEdit), "SorvF", 16, 96, 65, 21, "", "", {}, clWindow},

        {"Label8", label, "Panel4", 5, 7, Fit, Fit, "Started"},
        {"StartedAtST", staticText, "Panel4", 44, 3, 261, 20, "StartedAtST", "sunken centred", ten, clWindow},
        {"Label9", label, "Panel4", 337, 7, Fit, Fit, "Duration"},
        {"DurationST", staticText, "Panel4", 381, 3, 138, 20, "DurationST", "sunken centred", ten, clWindow},

        {"Label5", label, "Panel3", 17, 7, Fit, Fit, "MAC"},
        {"MacAddrST", staticText, "Panel3", 44, 3, 159, 20, "00-00-00-00-00-00", "sunken centred", ten, clWindow},
        {"Label6", label, "Panel3", 216, 7, Fit, Fit, "IP"},
        {"IpST", staticText, "Panel3", 230, 3, 145, 20, "255.255.255.255", "sunken centred", ten, clWindow},
        {"Label7", label, "Panel3", 385, 7, Fit, Fit, "Speed"},
        {"SpeedST", staticText, "Panel3", 420, 3, 99, 20, "123.33 KB", "sunken centred", ten, clWindow},

        {"InL", label, "Panel2", 24, 24, Fit, Fit, "IN", "", in},
        {"OutL", label, "Panel2", 7, 51, Fit, Fit, "OUT", "", out},
        {"Label1", label, "Panel2", 43, 4, 105, 13, "Traffic / Sec", "flush-right"},
        {"Label2", label, "Panel2", 160, 4, 105, 13, "Peak / Sec", "flush-right"},
        {"Label3", label, "Panel2", 275, 4, 105, 13, "Average / Sec", "flush-right"},
        {"Label4", label, "Panel2", 395, 4, 105, 13, "TOTAL", "flush-right"},
        {"InOctSecST", staticText, "Panel2", 43, 22, 105, 20, "122.75 KB ", "single flush-right", in, clWindow},
        {"InPeakSecST", staticText, "Panel2", 160, 22, 105, 20, "122.75 KB ", "single flush-right", in, clWindow},
        {"InAvgSecST", staticText, "Panel2", 275, 22, 105, 20, "122.75 KB ", "single flush-right", in, clWindow},
        {"InTotalST", staticText, "Panel2", 395, 22, 105, 20, "122.75 KB ", "single flush-right", in, clWindow},
        {"OutOctSecST", staticText, "Panel2", 43, 49, 105, 20, "122.75 KB ", "single flush-right", out, clWindow},
        {"OutPeakSecST", staticText, "Panel2", 160, 49, 105, 20, "122.75 KB ", "single flush-right", out, clWindow},
        {"OutAvgSecST", staticText, "Panel2", 275, 49, 105, 20, "122.75 KB ", "single flush-right", out, clWindow},
        {"OutTotalST", staticText, "Panel2", 395, 49, 105, 20, "122.75 KB ", "single flush-right", out, clWindow},

        {"ToolBar1", typeid(TToolBar), "TopP", 488, 0, 44, 25, "", "right"},
        {"ToolButton11", typeid(TToolButton), "ToolBar1", 0, 0, 23, 22, "", "", {}, clBtnFace, "Send to tray"},
        {"ToolButton10", typeid(TToolButton), "ToolBar1", 23, 0, 23, 22, "", "", {}, clBtnFace, "About"},

        {"MainInP", panel, "GraphP", 1, 1, 530, 46, "", "top"},
        {"InfoInP", panel, "MainInP", 0, 0, 71, 46, "", "left raised"},
        {"PeakInP", panel, "InfoInP", 1, 1, 69, 16, "1000.00 KB", "top centred", {}, clBtnFace, "Peak IN (download) traffic per second"},
        {"AvgInP", panel, "InfoInP", 1, 17, 69, 13, "200.00 KB", "client centred", {}, clBtnFace, "Average IN (download) traffic per second"},
        {"CurrentInP", panel, "InfoInP", 1, 30, 69, 15, "100.00 KB", "bottom centred", {}, clBtnFace, "Current IN (download) traffic per second"},
        {"GrInP", panel, "MainInP", 71, 0, 459, 46, "", "client", {}, clBtnFace, "IN"},
        {"GrMiddleP", panel, "GraphP", 1, 47, 530, 15, "", "top"},
        {"InfoMiddleP", panel, "GrMiddleP", 0, 0, 71, 15, "Timeline", "left raised centred", {}, clBtnFace, "Running time"},
        {"TimeLeftP", panel, "GrMiddleP", 71, 0, 40, 15, " 00:00", "left"},
        {"TimeMiddleP", panel, "GrMiddleP", 111, 0, 379, 15, "00:00", "client centred"},
        {"TimeRightP", panel, "GrMiddleP", 490, 0, 40, 15, "00:00 ", "right flush-right"},
        {"MainOutP", panel, "GraphP", 1, 62, 530, 50, "", "client"},
        {"InfoOutP", panel, "MainOutP", 0, 0, 70, 50, "", "left raised"},
        {"CurrentOutP", panel, "InfoOutP", 1, 1, 68, 15, "100.00 KB", "top centred", {}, clBtnFace, "Current OUT (upload) traffic per second"},
        {"AvgOutP", panel, "InfoOutP", 1, 16, 68, 17, "200.00 KB", "client centred", {}, clBtnFace, "Average OUT (upload) traffic per second"},
        {"PeakOutP", panel, "InfoOutP", 1, 33, 68, 16, "1000.00 KB", "bottom centred", {}, clBtnFace, "Peak OUT (upload) traffic per second"},
        {"GrOutP", panel, "MainOutP", 70, 0, 460, 50, "", "client", {}, clBtnFace, "OUT"},
        // clang-format on
    };
    ExpectControls(*F, specs);
}

TEST_F(MainLayout, OnlyTheTopBarFollowsTheWindowAndHidingItMovesNothing) {
    F->SetClientSize(700, 400);
    EXPECT_EQ(F->TopP->BoundsRect(), Bounds(0, 0, 700, 25));
    EXPECT_EQ(F->ToolBar1->BoundsRect(), Bounds(656, 0, 44, 25));
    F->TopP->Hide();
    EXPECT_EQ(F->GraphP->BoundsRect(), Bounds(0, 25, 532, 0));
    EXPECT_EQ(F->Panel2->BoundsRect(), Bounds(0, 222, 531, 91));
    EXPECT_EQ(F->Button1->BoundsRect(), Bounds(8, 40, 177, 41));
}

TEST_F(MainLayout, TheTimePanelsFollowTheTimelinesColour) {
    F->GrMiddleP->SetColor(clYellow);
    for (TPanel* panel : {F->TimeLeftP, F->TimeMiddleP, F->TimeRightP})
        EXPECT_EQ(panel->Color(), clYellow) << panel->Name;
    EXPECT_EQ(F->InfoMiddleP->Color(), clBtnFace);
}

TEST_F(MainLayout, TabGoesRoundTheThreeFocusableControls) {
    for (int i = 0; i < 4; ++i) {
        Log.push_back(TWinControl::FindControl(GetFocus())->Name);
        PressKeys({VK_TAB});
    }
    EXPECT_EQ(Log, (TLog{"AdaptersCB", "Button1", "RxSpinEdit1", "AdaptersCB"}));
}

TEST_F(MainLayout, TheActions) {
    struct Case {
        const char *Name, *Caption, *Hint, *ShortCut;
        int Picture;
        bool Checked;
    } cases[] = {
        {"FileExit1", "E&xit", "Exit|Quits the application", "Ctrl+X", 0, false},
        {"OptionsA", "Options", "Options", "Ctrl+O", 1, false},
        {"DataA", "Data", "Adapter detailed data", "Ctrl+D", 3, false},
        {"TopVisibleA", "Top bar visible", "Top bar visible", "", 8, true},
        {"OnTopA", "Stay on top", "Stay on top", "", 6, false},
        {"LeftVisibleA", "Left visible", "Left data panel visible", "", 9, true},
        {"TimelineVisibleA", "Timeline visible", "Timeline bar visible", "", 7, true},
        {"AboutA", "About", "", "", 2, false},
        {"TrayA", "Tray", "Send to tray", "Ctrl+T", 10, false},
    };
    ASSERT_EQ(F->ActionL->Actions.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].Name);
        const TAction* a = F->ActionL->Actions[i];
        EXPECT_EQ(a->Name, cases[i].Name);
        EXPECT_EQ(a->Caption, cases[i].Caption);
        EXPECT_EQ(a->Hint, cases[i].Hint);
        EXPECT_EQ(ShortCutToText(a->ShortCut), cases[i].ShortCut);
        EXPECT_EQ(a->ImageIndex, cases[i].Picture);
        EXPECT_EQ(a->Checked, cases[i].Checked);
        EXPECT_EQ(bool(a->OnExecute), a != F->FileExit1);
    }
}

TEST_F(MainLayout, ShortcutsAndToolButtonsReachTheirActions) {
    LogActions();
    for (BYTE key : {'O', 'D', 'T'})
        PressKeys({VK_CONTROL, key});
    ClickOn(F->ToolButton10);
    ClickOn(F->ToolButton11);
    EXPECT_EQ(Log, (TLog{"OptionsA", "DataA", "TrayA", "AboutA", "TrayA"}));

    EXPECT_FALSE(App.Terminated());
    ClickOn(F->RxSpinEdit1);  // an edit field has a use of its own for Ctrl+X
    PressKeys({VK_CONTROL, 'X'});
    EXPECT_TRUE(App.Terminated());
}

TEST_F(MainLayout, TheFlatToolButtonsShowTheirOwnPictures) {
    EXPECT_EQ(F->ImageL->Count(), 2);
    EXPECT_EQ(F->ToolButton11->ImageIndex, 1);
    EXPECT_EQ(F->ToolButton10->ImageIndex, 0);
    TRect bar = InkOf(F->ToolButton11, clBlack);
    EXPECT_GT(bar.Width(), 3 * bar.Height());
    EXPECT_GE(InkOf(F->ToolButton10, RGB(0, 64, 200)).Width(), 12);  // the blue disc
    EXPECT_TRUE(InkOf(F->ToolBar1, clFuchsia).IsEmpty());

    auto framed = [&] { return !InkOf(F->ToolButton11, GetSysColor(COLOR_BTNSHADOW)).IsEmpty(); };
    EXPECT_FALSE(framed());
    MoveMouseTo(F->ToolButton11);
    EXPECT_TRUE(framed());
    MoveMouse(F->Handle(), 300, 80);
    EXPECT_TRUE(PumpUntil([&] { return !framed(); }));
}

TEST_F(MainLayout, ThePopupMenuAndWhoCarriesIt) {
    for (const TMenuItem* item : F->PopupM->Items)
        Log.push_back(item->Name + "=" + (item->Action ? item->Action->Name : "-"));
    EXPECT_EQ(Log, (TLog{"Options1=DataA", "Options2=OptionsA", "N2=-", "Stayontop1=OnTopA",
                         "opbarvisible1=TopVisibleA", "Leftvisible1=LeftVisibleA", "imelinevisible1=TimelineVisibleA",
                         "N3=-", "ray1=TrayA", "N1=-", "Exit1=FileExit1"}));
    EXPECT_EQ(F->PopupM->Images, F->ImageL);

    TLog carriers;
    for (int i = 0; i < F->ComponentCount(); ++i)
        if (auto* c = dynamic_cast<TControl*>(F->Components(i)); c && c->PopupMenu == F->PopupM)
            carriers.push_back(c->Name);
    EXPECT_EQ(carriers, (TLog{"MainInP", "GrMiddleP", "MainOutP"}));
    EXPECT_EQ(F->PopupMenu, nullptr);
}

// The creation handler docks a graph first and turns it round afterwards.
TEST_F(MainLayout, AGraphDockedDuringCreationGetsItsSizeOnlyWithTheWindow) {
    TLaidOutF form(nullptr);
    auto* graph = new TJxRateplot(&form);
    graph->SetParent(form.GrInP);
    graph->SetAlign(alClient);
    graph->Queue->Inverted = false;
    EXPECT_EQ(graph->Width(), 0);
    form.HandleNeeded();
    EXPECT_EQ(graph->BoundsRect(), Bounds(0, 0, 459, 46));
    EXPECT_EQ(graph->Queue->Origin, Point(0, 0));
}

}  // namespace
