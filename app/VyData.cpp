#include "app/VyData.h"

#include "app/Figures.h"
#include "app/SorvU.h"

TVyDataF* VyDataF = nullptr;

TVyDataF::TVyDataF(TComponent* AOwner) : TForm(AOwner) {
    Name = "VyDataF";
    SetCaption("VyDataF");
    BorderStyle = bsNone;
    BorderIcons = 0;
    SetBounds(146, 197, 149, 92);
    OnCreate = std::bind_front(&TVyDataF::FormCreate, this);
}

void TVyDataF::FormCreate(TComponent*) {
    SetClientHeight(0);
}

void TVyDataF::SetTraffic(const TTraffic* ATraffic) {
    Traffic = ATraffic;
    SorvF->MacAddrST->SetCaption(Traffic->MacAddress);
    SorvF->IpST->SetCaption(Traffic->IPAddress);
    SorvF->StartedAtST->SetCaption(FormatLongDate(Traffic->StartTime) + "  " + FormatLongTime(Traffic->StartTime));
    UpdateData();
}

void TVyDataF::ApplyTextColors(const TOptions* AOptions) {
    Options = AOptions;
    auto recolor = [](TColor Color, std::initializer_list<TControl*> Texts) {
        for (TControl* text : Texts)
            text->SetFontColor(Color);
    };
    TSorvF& f = *SorvF;
    recolor(Options->ColIn, {f.InL, f.InOctSecST, f.InPeakSecST, f.InAvgSecST, f.InTotalST});
    recolor(Options->ColOut, {f.OutL, f.OutOctSecST, f.OutPeakSecST, f.OutAvgSecST, f.OutTotalST});
}

void TVyDataF::UpdateData() {
    if (!Visible())
        return;
    SorvF->DurationST->SetCaption(FormatRunningTime(*Traffic));
    SorvF->SpeedST->SetCaption(FormatBitRate(Traffic->Speed, Options->DataFormat));
    // The blank keeps the right-aligned figures off their borders.
    SorvF->InOctSecST->SetCaption(FormatPanelValue(Traffic->InDelta) + " ");
    SorvF->InPeakSecST->SetCaption(FormatPanelValue(Traffic->InPeak) + " ");
    SorvF->InAvgSecST->SetCaption(FormatPanelValue(Traffic->InAverage) + " ");
    SorvF->InTotalST->SetCaption(FormatBytes(Traffic->InTotal) + " ");
    SorvF->OutOctSecST->SetCaption(FormatPanelValue(Traffic->OutDelta) + " ");
    SorvF->OutPeakSecST->SetCaption(FormatPanelValue(Traffic->OutPeak) + " ");
    SorvF->OutAvgSecST->SetCaption(FormatPanelValue(Traffic->OutAverage) + " ");
    SorvF->OutTotalST->SetCaption(FormatBytes(Traffic->OutTotal) + " ");
}

std::string TVyDataF::FormatPanelValue(DWORD Value) const {
    return FormatOctetRate(Value, Options->DataFormat);
}
