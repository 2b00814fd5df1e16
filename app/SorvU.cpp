#include "app/SorvU.h"

#include <shellapi.h>

#include <climits>

#include "app/About.h"
#include "app/Figures.h"
#include "app/VyData.h"
#include "app/VyOptions.h"
#include "ui/base/SysUtils.h"

TSorvF* SorvF = nullptr;

std::function<bool(DWORD, TNotifyIconData&)> NotifyIcon = [](DWORD Message, TNotifyIconData& Data) -> bool {
    return Shell_NotifyIconA(Message, reinterpret_cast<NOTIFYICONDATAA*>(&Data));
};

namespace {

bool IsOpen(const TForm* Controller) {
    return Controller && Controller->Visible();
}

bool IsOnAMonitor(int Left, int Top, int Width, int Height) {
    if (Left > INT_MAX - Width || Top > INT_MAX - Height)
        return false;
    RECT bounds{Left, Top, Left + Width, Top + Height};
    return MonitorFromRect(&bounds, MONITOR_DEFAULTTONULL) != nullptr;
}

std::unique_ptr<TJxRateplot> NewGraph(TForm* Owner, TPanel* Panel) {
    auto graph = std::make_unique<TJxRateplot>(Owner);
    graph->SetParent(Panel);
    graph->SetAlign(alClient);
    return graph;
}

// Over no samples the queue's Maximum is only the value that its search starts from.
DWORD PeakOf(const TJxStrobeQueue& Queue) {
    return Queue.Strobes.empty() || Queue.VisibleCount <= 0 ? 0 : Queue.Maximum;
}

int ShownHeight(const TControl* Bar) {
    return Bar->Visible() ? Bar->Height() : 0;
}

// An action leaves its check mark to its handler.
bool Toggle(TAction* Action) {
    return Action->Checked = !Action->Checked;
}

}  // namespace

// Life cycle

void TSorvF::FormCreate(TComponent*) {
    Options = std::make_unique<TOptions>();
    Adapters = std::make_unique<TAdapters>();
    if (Adapters->Count() == 0)
        throw Exception("No network adapter was found.");
    CurrentAdapter = Adapters->Items(Adapters->Count() - 1);

    InfoMiddleP->SetWidth(InfoInP->Width());
    InfoOutP->SetWidth(InfoInP->Width());
    // The applied states start false, so each of these applies in full.
    SetLeftVisible(true);
    SetTimelineVisible(true);
    SetTopVisible(true);

    GraphIn = NewGraph(this, GrInP);
    GraphOut = NewGraph(this, GrOutP);
    // In time: a graph takes its size, and with it its base line, only when the window is made.
    GraphOut->Queue->Inverted = false;

    Options->Load();
    ApplyOptions();
    UpdateGraphFigures();
    DataAExecute(this);
    OptionsAExecute(this);
}

void TSorvF::FormDestroy(TComponent*) {
    if (!SessionEnded)
        SaveOptions();
    GraphOut.reset();
    GraphIn.reset();
    Adapters.reset();
    Options.reset();
}

// Windows may kill the process as soon as this returns, without any destruction handler.
void TSorvF::WMEndSession(TMessage& Message) {
    if (!Message.WParam || SessionEnded)
        return;
    SessionEnded = true;
    Application->Terminate();
    try {
        SaveOptions();
    } catch (const Exception&) {
        // An error report would hold up the shutdown.
    }
}

void TSorvF::SaveOptions() {
    Options->Mac = CurrentAdapter->MacAddress;
    Options->Save();
}

void TSorvF::ApplyOptions() {
    ApplyGraphColors();
    if (const TTraffic* saved = Adapters->FindByMac(Options->Mac))
        SelectAdapter(saved->Index);
    SetTopVisible(Options->TopVis);
    SetLeftVisible(Options->LeftVis);
    SetTimelineVisible(Options->TimeVis);
    if (Options->Pos)
        ApplySavedBounds();
    SetStayOnTop(Options->OnTop);
}

// What would give no usable window stays as laid out. The size comes first,
// since it decides whether the position reaches a monitor.
void TSorvF::ApplySavedBounds() {
    if (Options->Width > 0 && Options->Width <= GetSystemMetrics(SM_CXVIRTUALSCREEN))
        SetWidth(Options->Width);
    if (Options->Height > 0 && Options->Height <= GetSystemMetrics(SM_CYVIRTUALSCREEN))
        SetHeight(Options->Height);
    if (IsOnAMonitor(Options->Left, Options->Top, Width(), Height()))
        SetBounds(Options->Left, Options->Top, Width(), Height());
}

void TSorvF::DataAExecute(TComponent*) {
    if (IsOpen(VyDataF))
        return;
    VyDataF = NewForm<TVyDataF>(this);
    VyDataF->SetTraffic(CurrentAdapter);
    VyDataF->ApplyTextColors(Options.get());
    VyDataF->Show();
}

void TSorvF::OptionsAExecute(TComponent*) {
    if (IsOpen(VyOptionsF))
        return;
    VyOptionsF = NewForm<TVyOptionsF>(this);
    VyOptionsF->SetAdapters(Adapters.get());
    VyOptionsF->SetCurrentAdapter(CurrentAdapter);
    Options->Left = Left();
    Options->Top = Top();
    Options->Width = Width();
    Options->Height = Height();
    VyOptionsF->LoadOptions(Options.get());
    VyOptionsF->Show();
}

// The choice of adapter

void TSorvF::AdaptersCBChange(TComponent*) {
    VyOptionsF->SetCurrentAdapter(SelectedAdapter(*AdaptersCB));
}

void TSorvF::WMAdapterSelected(TMessage& Message) {
    SelectAdapter(Message.LParam);
}

void TSorvF::SelectAdapter(DWORD Index) {
    TTraffic* adapter = Adapters->FindByIndex(Index);
    if (!adapter)
        return;
    CurrentAdapter = adapter;
    Options->Mac = CurrentAdapter->MacAddress;
    if (IsOpen(VyDataF))
        VyDataF->SetTraffic(CurrentAdapter);
}

// The tick and the graph area

void TSorvF::TimerTimer(TComponent*) {
    Adapters->Refresh();
    GraphIn->AddValue(static_cast<int>(CurrentAdapter->InDelta));
    GraphOut->AddValue(static_cast<int>(CurrentAdapter->OutDelta));
    UpdateGraphFigures();
    if (IsOpen(VyDataF))
        VyDataF->UpdateData();
}

void TSorvF::UpdateGraphFigures() {
    InfoMiddleP->SetCaption(FormatRunningTime(*CurrentAdapter));
    CurrentInP->SetCaption(FormatGraphValue(CurrentAdapter->InDelta));
    AvgInP->SetCaption(FormatGraphValue(GraphIn->Queue->Average));
    PeakInP->SetCaption(FormatGraphValue(PeakOf(*GraphIn->Queue)));
    CurrentOutP->SetCaption(FormatGraphValue(CurrentAdapter->OutDelta));
    AvgOutP->SetCaption(FormatGraphValue(GraphOut->Queue->Average));
    PeakOutP->SetCaption(FormatGraphValue(PeakOf(*GraphOut->Queue)));
    // The newest sample is at the left, and each pixel to the right is a second older.
    TimeLeftP->SetCaption(FormatClock(Now()).insert(0, 1, ' '));
    TimeMiddleP->SetCaption(FormatClock(IncSecond(Now(), -(GrInP->Width() / 2))));
    TimeRightP->SetCaption(FormatClock(IncSecond(Now(), -GrInP->Width())) + " ");
}

std::string TSorvF::FormatGraphValue(DWORD Value) const {
    return FormatOctetRate(Value, Options->DataFormat);
}

std::string FormatClock(TDateTime Time) {
    return FormatShortTime(Time);
}

void TSorvF::ApplyGraphColors() {
    for (TPanel* panel : {GrInP, GrOutP, GrMiddleP, InfoMiddleP})
        panel->SetColor(Options->ColBkg);
    GraphIn->BackColor = Options->ColBkg;
    GraphIn->GraphColor = Options->ColIn;
    GraphOut->BackColor = Options->ColBkg;
    GraphOut->GraphColor = Options->ColOut;
}

void TSorvF::WMColorsChanged(TMessage&) {
    if (VyDataF)
        VyDataF->ApplyTextColors(Options.get());
    ApplyGraphColors();
}

// Nothing to do: every tick reads the data format from the settings.
void TSorvF::WMDataFormatChanged(TMessage&) {}

// View settings

void TSorvF::SetTopVisible(bool Value) {
    if (TopVisible == Value)
        return;
    TopVisible = Value;
    TopVisibleA->Checked = Value;
    TopP->SetVisible(Value);
    Options->SetTopVis(Value);
    UpdateMinHeight();
}

void TSorvF::SetLeftVisible(bool Value) {
    if (LeftVisible == Value)
        return;
    LeftVisible = Value;
    LeftVisibleA->Checked = Value;
    Options->SetLeftVis(Value);
    for (TPanel* panel : {InfoInP, InfoMiddleP, InfoOutP})
        panel->SetVisible(Value);
    UpdateMinHeight();
}

void TSorvF::SetTimelineVisible(bool Value) {
    if (TimelineVisible == Value)
        return;
    TimelineVisible = Value;
    TimelineVisibleA->Checked = Value;
    Options->SetTimeVis(Value);
    GrMiddleP->SetVisible(Value);
    GraphPResize(this);
    UpdateMinHeight();
}

// Unlike the other three it leaves the settings alone: only the controller's check box stores it.
void TSorvF::SetStayOnTop(bool Value) {
    if (StayOnTop == Value)
        return;
    StayOnTop = Value;
    OnTopA->Checked = Value;
    SetFormStyle(Value ? fsStayOnTop : fsNormal);
}

void TSorvF::UpdateMinHeight() {
    SetMinHeight(ShownHeight(TopP) + ShownHeight(GrMiddleP) + (LeftVisible ? 120 : 40));
}

void TSorvF::GraphPResize(TComponent*) {
    MainInP->SetHeight((GraphP->Height() - ShownHeight(GrMiddleP)) / 2);
}

// Nothing to do: docking keeps the top bar as wide as the window.
void TSorvF::FormResize(TComponent*) {}

void TSorvF::TopVisibleAExecute(TComponent*) {
    SetTopVisible(Toggle(TopVisibleA));
}

void TSorvF::LeftVisibleAExecute(TComponent*) {
    SetLeftVisible(Toggle(LeftVisibleA));
}

void TSorvF::TimelineVisibleAExecute(TComponent*) {
    SetTimelineVisible(Toggle(TimelineVisibleA));
}

void TSorvF::OnTopAExecute(TComponent*) {
    SetStayOnTop(Toggle(OnTopA));
}

void TSorvF::WMViewChanged(TMessage&) {
    SetTopVisible(Options->TopVis);
    SetLeftVisible(Options->LeftVis);
    SetTimelineVisible(Options->TimeVis);
    SetStayOnTop(Options->OnTop);
}

// The tray and the other commands

void TSorvF::TrayAExecute(TComponent*) {
    SendToTray();
}

void TSorvF::SendToTray() {
    TrayIconData = {.cbSize = sizeof(TNotifyIconData),
                    .hWnd = Handle(),
                    .uID = 1,
                    .uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP,
                    .uCallbackMessage = WM_TRAY_ICON,
                    .hIcon = Application->Icon(),
                    .szTip = "Sorvane"};
    // The icon is the only way back.
    if (!AddTrayIcon())
        throw Exception("The notification area did not accept the icon.");
    InTray = true;
    Hide();
    ShowWindow(Application->Handle(), SW_HIDE);
}

// The shell refuses to add an icon that it has already, but lets it be modified.
bool TSorvF::AddTrayIcon() {
    return NotifyIcon(NIM_ADD, TrayIconData) || NotifyIcon(NIM_MODIFY, TrayIconData);
}

void TSorvF::RestoreFromTray() {
    InTray = false;
    NotifyIcon(NIM_DELETE, TrayIconData);
    // The owner first: under Wine a window shown before its owner ends up in front of its own dialogs.
    ShowWindow(Application->Handle(), SW_SHOWNORMAL);
    Show();
}

void TSorvF::WMTrayIcon(TMessage& Message) {
    if (Message.LParam == WM_LBUTTONDBLCLK)
        RestoreFromTray();
}

// A shell that has restarted has forgotten its icons.
void TSorvF::WMTaskbarCreated(TMessage&) {
    if (InTray && !AddTrayIcon())
        RestoreFromTray();
}

void TSorvF::AboutAExecute(TComponent*) {
    ShowAboutBox();
}

void TSorvF::Button1Click(TComponent*) {
    const char* const off = "Accelerate ! - OFF";
    Button1->SetCaption(Button1->Caption() == off ? "Accelerate ! - ON" : off);
}
