// The main window's layout, for 96 pixels per inch.
#include <functional>

#include "app/SorvU.h"
#include "ui/widgets/Layout.h"

namespace {

const TFont Plain10{.Height = -13};
const TFont Bold10{.Height = -13, .Style = fsBold};
const TFont Bold12{.Height = -16, .Style = fsBold};
const TFont InFont{.Height = -13, .Style = fsBold, .Color = clRed};
const TFont OutFont{.Height = -13, .Style = fsBold, .Color = clBlue};

constexpr TSkin Skin{.Face = 0xF5EBE0};

// An adapter's detail, in a sunken field.
TControlRow Detail(const char* Text) {
    return {.Text = Text, .Font = Plain10, .Color = clWindow, .Alignment = taCenter, .Border = sbsSunken};
}

// A cell of the statistics grid.
TControlRow Statistic(const TFont& Font) {
    return {.Text = "122.75 KB ", .Font = Font, .Color = clWindow, .Alignment = taRightJustify, .Border = sbsSingle};
}

// A figure beside a graph.
TControlRow Figure(TAlign Align, const char* Text, const char* Hint) {
    return {.Align = Align, .Text = Text, .Bevel = bvNone, .Hint = Hint};
}

// A time of day on the timeline.
TControlRow Clock(TAlign Align, const char* Text, TAlignment Alignment) {
    return {.Align = Align, .Text = Text, .ParentColor = true, .Alignment = Alignment, .Bevel = bvNone};
}

}  // namespace

TSorvF::TSorvF(TComponent* AOwner) : TForm(AOwner) {
    auto On = [this](auto Handler) { return std::bind_front(Handler, this); };
    TLayout L(this);

    Name = "SorvF";
    SetCaption("Halvenor");
    BorderStyle = bsSingle;
    BorderIcons = biSystemMenu | biMinimize;
    SetBounds(155, 144, 0, 0);
    SetClientSize(532, 315);
    SetMinHeight(165);
    ShowHint = true;

    L.Component(NAMED(suiSkinEngine1))->SetSkin(Skin);
    L.Component(NAMED(Timer))->OnTimer = On(&TSorvF::TimerTimer);
    L.Component(NAMED(ImageL));
    ImageL->AddResource("IMAGEL_INFO");
    ImageL->AddResource("IMAGEL_TRAY");

    // clang-format off
    // Caption, hint, shortcut, picture, check mark, handler.
    L.Component(NAMED(ActionL))->Images = ImageL;
    L.Action(NAMED(FileExit1),        ActionL, {"E&xit",            "Exit|Quits the application", {'X', ssCtrl}, 0,  false});
    L.Action(NAMED(OptionsA),         ActionL, {"Options",          "Options",                    {'O', ssCtrl}, 1,  false, On(&TSorvF::OptionsAExecute)});
    L.Action(NAMED(DataA),            ActionL, {"Data",             "Adapter detailed data",      {'D', ssCtrl}, 3,  false, On(&TSorvF::DataAExecute)});
    L.Action(NAMED(TopVisibleA),      ActionL, {"Top bar visible",  "Top bar visible",            {},            8,  true,  On(&TSorvF::TopVisibleAExecute)});
    L.Action(NAMED(OnTopA),           ActionL, {"Stay on top",      "Stay on top",                {},            6,  false, On(&TSorvF::OnTopAExecute)});
    L.Action(NAMED(LeftVisibleA),     ActionL, {"Left visible",     "Left data panel visible",    {},            9,  true,  On(&TSorvF::LeftVisibleAExecute)});
    L.Action(NAMED(TimelineVisibleA), ActionL, {"Timeline visible", "Timeline bar visible",       {},            7,  true,  On(&TSorvF::TimelineVisibleAExecute)});
    L.Action(NAMED(AboutA),           ActionL, {"About",            "",                           {},            2,  false, On(&TSorvF::AboutAExecute)});
    L.Action(NAMED(TrayA),            ActionL, {"Tray",             "Send to tray",               {'T', ssCtrl}, 10, false, On(&TSorvF::TrayAExecute)});

    L.Component(NAMED(PopupM))->Images = ImageL;
    L.MenuItem(NAMED(Options1),        PopupM, DataA);
    L.MenuItem(NAMED(Options2),        PopupM, OptionsA);
    L.MenuItem(NAMED(N2),              PopupM);
    L.MenuItem(NAMED(Stayontop1),      PopupM, OnTopA);
    L.MenuItem(NAMED(opbarvisible1),   PopupM, TopVisibleA);
    L.MenuItem(NAMED(Leftvisible1),    PopupM, LeftVisibleA);
    L.MenuItem(NAMED(imelinevisible1), PopupM, TimelineVisibleA);
    L.MenuItem(NAMED(N3),              PopupM);
    L.MenuItem(NAMED(ray1),            PopupM, TrayA);
    L.MenuItem(NAMED(N1),              PopupM);
    L.MenuItem(NAMED(Exit1),           PopupM, FileExit1);

    L.Control(NAMED(Label10),     this, {80, 98},           {.Text = "Check Period", .Font = Bold10});
    L.Control(NAMED(GraphP),      this, {0, 25, 532, 0},    {.Align = alCustom, .Bevel = bvLowered, .Visible = false});
    L.Control(NAMED(TopP),        this, {0, 0, 532, 25},    {.Align = alTop, .Bevel = bvNone});
    L.Control(NAMED(Panel2),      this, {0, 222, 531, 91},  {.Align = alCustom, .Bevel = bvRaised});
    L.Control(NAMED(Panel3),      this, {0, 195, 531, 26},  {.Align = alCustom, .Bevel = bvRaised});
    L.Control(NAMED(Panel4),      this, {0, 168, 531, 27},  {.Align = alCustom, .Bevel = bvRaised});
    L.Control(NAMED(AdaptersCB),  this, {0, 141, 529, 24},  {.Font = Bold10, .Handler = On(&TSorvF::AdaptersCBChange)})->ItemHeight = 16;
    L.Control(NAMED(Button1),     this, {8, 40, 177, 41},   {.Text = "Accelerate ! - OFF", .Font = Bold12, .Handler = On(&TSorvF::Button1Click)});
    L.Control(NAMED(RxSpinEdit1), this, {16, 96, 65, 21})->SetValue(5);

    L.Control(NAMED(Label8),      Panel4, {5, 7},            {.Text = "Started"});
    L.Control(NAMED(StartedAtST), Panel4, {44, 3, 261, 20},  Detail("StartedAtST"));
    L.Control(NAMED(Label9),      Panel4, {337, 7},          {.Text = "Duration"});
    L.Control(NAMED(DurationST),  Panel4, {381, 3, 138, 20}, Detail("DurationST"));

    L.Control(NAMED(Label5),    Panel3, {17, 7},           {.Text = "MAC"});
    L.Control(NAMED(MacAddrST), Panel3, {44, 3, 159, 20},  Detail("00-00-00-00-00-00"));
    L.Control(NAMED(Label6),    Panel3, {216, 7},          {.Text = "IP"});
    L.Control(NAMED(IpST),      Panel3, {230, 3, 145, 20}, Detail("255.255.255.255"));
    L.Control(NAMED(Label7),    Panel3, {385, 7},          {.Text = "Speed"});
    L.Control(NAMED(SpeedST),   Panel3, {420, 3, 99, 20},  Detail("123.33 KB"));

    L.Control(NAMED(InL),          Panel2, {24, 24},           {.Text = "IN", .Font = InFont});
    L.Control(NAMED(OutL),         Panel2, {7, 51},            {.Text = "OUT", .Font = OutFont});
    L.Control(NAMED(Label1),       Panel2, {43, 4, 105, 13},   {.Text = "Traffic / Sec", .Alignment = taRightJustify});
    L.Control(NAMED(Label2),       Panel2, {160, 4, 105, 13},  {.Text = "Peak / Sec", .Alignment = taRightJustify});
    L.Control(NAMED(Label3),       Panel2, {275, 4, 105, 13},  {.Text = "Average / Sec", .Alignment = taRightJustify});
    L.Control(NAMED(Label4),       Panel2, {395, 4, 105, 13},  {.Text = "TOTAL", .Alignment = taRightJustify});
    L.Control(NAMED(InOctSecST),   Panel2, {43, 22, 105, 20},  Statistic(InFont));
    L.Control(NAMED(InPeakSecST),  Panel2, {160, 22, 105, 20}, Statistic(InFont));
    L.Control(NAMED(InAvgSecST),   Panel2, {275, 22, 105, 20}, Statistic(InFont));
    L.Control(NAMED(InTotalST),    Panel2, {395, 22, 105, 20}, Statistic(InFont));
    L.Control(NAMED(OutOctSecST),  Panel2, {43, 49, 105, 20},  Statistic(OutFont));
    L.Control(NAMED(OutPeakSecST), Panel2, {160, 49, 105, 20}, Statistic(OutFont));
    L.Control(NAMED(OutAvgSecST),  Panel2, {275, 49, 105, 20}, Statistic(OutFont));
    L.Control(NAMED(OutTotalST),   Panel2, {395, 49, 105, 20}, Statistic(OutFont));

    L.Control(NAMED(ToolBar1), TopP, {488, 0, 44, 25}, {.Align = alRight});
    ToolBar1->Flat = true;
    ToolBar1->Images = ImageL;
    ToolBar1->ShowHint = true;
    L.ToolButton(NAMED(ToolButton11), ToolBar1, {0, 0},  TrayA,  1);
    L.ToolButton(NAMED(ToolButton10), ToolBar1, {23, 0}, AboutA, 0, "About");

    // The graph area as drawn in a GraphP 113 high; docking fits it to the real height.
    L.Control(NAMED(MainInP),     GraphP,    {1, 1, 530, 46},   {.Align = alTop, .Bevel = bvNone, .PopupMenu = PopupM});
    L.Control(NAMED(InfoInP),     MainInP,   {0, 0, 71, 46},    {.Align = alLeft, .Bevel = bvRaised});
    L.Control(NAMED(PeakInP),     InfoInP,   {1, 1, 69, 16},    Figure(alTop, "1000.00 KB", "Peak IN (download) traffic per second"));
    L.Control(NAMED(AvgInP),      InfoInP,   {1, 17, 69, 13},   Figure(alClient, "200.00 KB", "Average IN (download) traffic per second"));
    L.Control(NAMED(CurrentInP),  InfoInP,   {1, 30, 69, 15},   Figure(alBottom, "100.00 KB", "Current IN (download) traffic per second"));
    L.Control(NAMED(GrInP),       MainInP,   {71, 0, 459, 46},  {.Align = alClient, .Bevel = bvNone, .Hint = "IN"});
    L.Control(NAMED(GrMiddleP),   GraphP,    {1, 47, 530, 15},  {.Align = alTop, .Bevel = bvNone, .PopupMenu = PopupM});
    L.Control(NAMED(InfoMiddleP), GrMiddleP, {0, 0, 71, 15},    {.Align = alLeft, .Text = "Timeline", .Bevel = bvRaised, .Hint = "Running time"});
    L.Control(NAMED(TimeLeftP),   GrMiddleP, {71, 0, 40, 15},   Clock(alLeft, " 00:00", taLeftJustify));
    L.Control(NAMED(TimeMiddleP), GrMiddleP, {111, 0, 379, 15}, Clock(alClient, "00:00", taCenter));
    L.Control(NAMED(TimeRightP),  GrMiddleP, {490, 0, 40, 15},  Clock(alRight, "00:00 ", taRightJustify));
    L.Control(NAMED(MainOutP),    GraphP,    {1, 62, 530, 50},  {.Align = alClient, .Bevel = bvNone, .PopupMenu = PopupM});
    L.Control(NAMED(InfoOutP),    MainOutP,  {0, 0, 70, 50},    {.Align = alLeft, .Bevel = bvRaised});
    L.Control(NAMED(CurrentOutP), InfoOutP,  {1, 1, 68, 15},    Figure(alTop, "100.00 KB", "Current OUT (upload) traffic per second"));
    L.Control(NAMED(AvgOutP),     InfoOutP,  {1, 16, 68, 17},   Figure(alClient, "200.00 KB", "Average OUT (upload) traffic per second"));
    L.Control(NAMED(PeakOutP),    InfoOutP,  {1, 33, 68, 16},   Figure(alBottom, "1000.00 KB", "Peak OUT (upload) traffic per second"));
    L.Control(NAMED(GrOutP),      MainOutP,  {70, 0, 460, 50},  {.Align = alClient, .Bevel = bvNone, .Hint = "OUT"});
    // clang-format on

    // Last, so that loading the layout raises no resize event.
    OnCreate = On(&TSorvF::FormCreate);
    OnDestroy = On(&TSorvF::FormDestroy);
    OnResize = On(&TSorvF::FormResize);
    GraphP->OnResize = On(&TSorvF::GraphPResize);
    SetMessageHandler(WM_TRAY_ICON, On(&TSorvF::WMTrayIcon));
    SetMessageHandler(WM_ADAPTER_SELECTED, On(&TSorvF::WMAdapterSelected));
    SetMessageHandler(WM_DATAFORMAT_CHANGED, On(&TSorvF::WMDataFormatChanged));
    SetMessageHandler(WM_COLORS_CHANGED, On(&TSorvF::WMColorsChanged));
    SetMessageHandler(WM_VIEW_CHANGED, On(&TSorvF::WMViewChanged));
    SetMessageHandler(WM_ENDSESSION, On(&TSorvF::WMEndSession));
    SetBroadcastHandler("TaskbarCreated", On(&TSorvF::WMTaskbarCreated));
}
