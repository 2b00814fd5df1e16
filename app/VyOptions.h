#pragma once
// The options controller: a form without height that fills the main window's
// adapter list, writes choices into the settings and posts them to the main
// window. Its layout is in VyOptionsLayout.cpp.
#include "settings/VyCommon.h"
#include "stats/TrafficUnit.h"
#include "ui/forms/Dialogs.h"
#include "ui/forms/Forms.h"
#include "ui/widgets/Buttons.h"
#include "ui/widgets/ExtCtrls.h"
#include "ui/widgets/StdCtrls.h"

class TVyOptionsF : public TForm {
public:
    explicit TVyOptionsF(TComponent* AOwner);

    TColorDialog* ColorD = nullptr;
    TPanel* Panel1 = nullptr;
    TLabel* Label1 = nullptr;
    TLabel* Label2 = nullptr;
    TComboBox* AdaptersCB = nullptr;
    TComboBox* DataFormatCB = nullptr;
    TPanel* Panel2 = nullptr;
    TBitBtn* BitBtn1 = nullptr;
    TBitBtn* SaveSettSB = nullptr;
    TBitBtn* AboutBB = nullptr;
    TGroupBox* GroupBox1 = nullptr;
    TPanel* BackColP = nullptr;
    TSpeedButton* BackColSB = nullptr;
    TPanel* InColP = nullptr;
    TSpeedButton* InColSB = nullptr;
    TPanel* OutColP = nullptr;
    TSpeedButton* OutColSB = nullptr;
    TGroupBox* GroupBox2 = nullptr;
    TCheckBox* TopBarVisibleCB = nullptr;
    TCheckBox* LeftVisibleCB = nullptr;
    TCheckBox* TimelineVisibleCB = nullptr;
    TCheckBox* SavePosCB = nullptr;
    TCheckBox* OnTopCB = nullptr;

    void FormCreate(TComponent* Sender);
    void AdaptersCBChange(TComponent* Sender);
    void DataFormatCBChange(TComponent* Sender);
    void ColSBClick(TComponent* Sender);
    void SaveSettSBClick(TComponent* Sender);
    void TopBarVisibleCBClick(TComponent* Sender);
    void LeftVisibleCBClick(TComponent* Sender);
    void TimelineVisibleCBClick(TComponent* Sender);
    void OnTopCBClick(TComponent* Sender);
    void SavePosCBClick(TComponent* Sender);
    void AboutBBClick(TComponent* Sender);

    // Refills the main window's drop-down; the list must not be empty.
    void SetAdapters(const TAdapters* AAdapters);
    void SetCurrentAdapter(const TTraffic* Adapter);
    void LoadOptions(TOptions* AOptions);

private:
    TColor PickColor(TColor Current);
    static TColor SetPanelColor(TColor Color, TPanel* Panel);

    // All three belong to the main window.
    const TAdapters* Adapters = nullptr;
    const TTraffic* CurrentAdapter = nullptr;
    TOptions* Options = nullptr;
};

extern TVyOptionsF* VyOptionsF;

// The adapter that the selected entry of an adapter drop-down carries.
const TTraffic* SelectedAdapter(const TComboBox& List);
