#pragma once
// The main window. Its layout is in SorvULayout.cpp, its behaviour in SorvU.cpp.
#include <memory>

#include "graph/JxGrCont.h"
#include "settings/VyCommon.h"
#include "stats/TrafficUnit.h"
#include "ui/commands/Menus.h"
#include "ui/forms/Forms.h"
#include "ui/forms/SkinEngine.h"
#include "ui/widgets/ComCtrls.h"
#include "ui/widgets/ExtCtrls.h"
#include "ui/widgets/SpinEdit.h"
#include "ui/widgets/StdCtrls.h"

// Sent by the shell for mouse events over the tray icon; LParam is the mouse message.
constexpr UINT WM_TRAY_ICON = WM_USER + 1;
// Posted by the options controller.
constexpr UINT WM_ADAPTER_SELECTED = 0x1515;    // LParam: the interface index
constexpr UINT WM_DATAFORMAT_CHANGED = 0x1516;  // LParam: the data format
constexpr UINT WM_COLORS_CHANGED = 0x1517;      // LParam: the new colour
constexpr UINT WM_VIEW_CHANGED = 0x1518;

// The shell's NOTIFYICONDATA in its first form, which the headers no longer declare.
struct TNotifyIconData {
    DWORD cbSize;
    HWND hWnd;
    UINT uID;
    UINT uFlags;
    UINT uCallbackMessage;
    HICON hIcon;
    char szTip[64];
};
static_assert(sizeof(TNotifyIconData) == 88);

// The shell's Shell_NotifyIconA; true when it accepts. Tests replace it.
extern std::function<bool(DWORD Message, TNotifyIconData& Data)> NotifyIcon;

class TSorvF : public TForm {
public:
    explicit TSorvF(TComponent* AOwner);

    TPanel* GraphP = nullptr;
    TPanel* MainInP = nullptr;
    TPanel* MainOutP = nullptr;
    TPanel* TopP = nullptr;
    TToolBar* ToolBar1 = nullptr;
    TImageList* ImageL = nullptr;
    TActionList* ActionL = nullptr;
    TTimer* Timer = nullptr;
    TFileExit* FileExit1 = nullptr;
    TPopupMenu* PopupM = nullptr;
    TMenuItem* Exit1 = nullptr;
    TAction* OptionsA = nullptr;
    TAction* DataA = nullptr;
    TAction* TopVisibleA = nullptr;
    TMenuItem* opbarvisible1 = nullptr;
    TMenuItem* Options1 = nullptr;
    TMenuItem* Options2 = nullptr;
    TMenuItem* N1 = nullptr;
    TPanel* GrMiddleP = nullptr;
    TPanel* TimeLeftP = nullptr;
    TPanel* TimeRightP = nullptr;
    TPanel* TimeMiddleP = nullptr;
    TPanel* GrOutP = nullptr;
    TPanel* InfoOutP = nullptr;
    TPanel* InfoInP = nullptr;
    TPanel* GrInP = nullptr;
    TPanel* InfoMiddleP = nullptr;
    TPanel* PeakInP = nullptr;
    TPanel* CurrentInP = nullptr;
    TPanel* PeakOutP = nullptr;
    TPanel* CurrentOutP = nullptr;
    TPanel* AvgOutP = nullptr;
    TPanel* AvgInP = nullptr;
    TAction* OnTopA = nullptr;
    TMenuItem* N2 = nullptr;
    TMenuItem* Stayontop1 = nullptr;
    TAction* LeftVisibleA = nullptr;
    TMenuItem* Leftvisible1 = nullptr;
    TAction* TimelineVisibleA = nullptr;
    TMenuItem* imelinevisible1 = nullptr;
    TAction* AboutA = nullptr;
    TToolButton* ToolButton10 = nullptr;
    TAction* TrayA = nullptr;
    TToolButton* ToolButton11 = nullptr;
    TMenuItem* N3 = nullptr;
    TMenuItem* ray1 = nullptr;
    TsuiSkinEngine* suiSkinEngine1 = nullptr;
    TPanel* Panel2 = nullptr;
    TLabel* InL = nullptr;
    TLabel* OutL = nullptr;
    TLabel* Label1 = nullptr;
    TLabel* Label2 = nullptr;
    TLabel* Label3 = nullptr;
    TLabel* Label4 = nullptr;
    TStaticText* InOctSecST = nullptr;
    TStaticText* InPeakSecST = nullptr;
    TStaticText* InAvgSecST = nullptr;
    TStaticText* InTotalST = nullptr;
    TStaticText* OutOctSecST = nullptr;
    TStaticText* OutPeakSecST = nullptr;
    TStaticText* OutAvgSecST = nullptr;
    TStaticText* OutTotalST = nullptr;
    TPanel* Panel3 = nullptr;
    TLabel* Label5 = nullptr;
    TLabel* Label6 = nullptr;
    TLabel* Label7 = nullptr;
    TStaticText* MacAddrST = nullptr;
    TStaticText* IpST = nullptr;
    TStaticText* SpeedST = nullptr;
    TPanel* Panel4 = nullptr;
    TLabel* Label8 = nullptr;
    TLabel* Label9 = nullptr;
    TStaticText* StartedAtST = nullptr;
    TStaticText* DurationST = nullptr;
    TComboBox* AdaptersCB = nullptr;
    TButton* Button1 = nullptr;
    TRxSpinEdit* RxSpinEdit1 = nullptr;
    TLabel* Label10 = nullptr;

    void FormCreate(TComponent* Sender);
    void FormDestroy(TComponent* Sender);
    void FormResize(TComponent* Sender);
    void GraphPResize(TComponent* Sender);
    void TimerTimer(TComponent* Sender);
    void AdaptersCBChange(TComponent* Sender);
    void Button1Click(TComponent* Sender);
    void OptionsAExecute(TComponent* Sender);
    void DataAExecute(TComponent* Sender);
    void TopVisibleAExecute(TComponent* Sender);
    void OnTopAExecute(TComponent* Sender);
    void LeftVisibleAExecute(TComponent* Sender);
    void TimelineVisibleAExecute(TComponent* Sender);
    void AboutAExecute(TComponent* Sender);
    void TrayAExecute(TComponent* Sender);

    void WMTrayIcon(TMessage& Message);
    void WMAdapterSelected(TMessage& Message);
    void WMDataFormatChanged(TMessage& Message);
    void WMColorsChanged(TMessage& Message);
    void WMViewChanged(TMessage& Message);
    void WMTaskbarCreated(TMessage& Message);
    void WMEndSession(TMessage& Message);

private:
    void ApplyOptions();
    void ApplySavedBounds();
    void SelectAdapter(DWORD Index);
    void SaveOptions();

    void ApplyGraphColors();
    std::string FormatGraphValue(DWORD Value) const;
    void UpdateGraphFigures();

    void SetLeftVisible(bool Value);
    void SetTimelineVisible(bool Value);
    void SetTopVisible(bool Value);
    void SetStayOnTop(bool Value);
    void UpdateMinHeight();

    void SendToTray();
    void RestoreFromTray();
    bool AddTrayIcon();

    // The view settings as last applied.
    bool LeftVisible = false;
    bool TimelineVisible = false;
    bool TopVisible = false;
    bool StayOnTop = false;
    TNotifyIconData TrayIconData{};
    TTraffic* CurrentAdapter = nullptr;  // an entry of Adapters
    std::unique_ptr<TAdapters> Adapters;
    std::unique_ptr<TOptions> Options;
    std::unique_ptr<TJxRateplot> GraphIn;
    std::unique_ptr<TJxRateplot> GraphOut;
    bool InTray = false;
    bool SessionEnded = false;
};

extern TSorvF* SorvF;

// A time of day for the timeline: "14:30".
std::string FormatClock(TDateTime Time);
