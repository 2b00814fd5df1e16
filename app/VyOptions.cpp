/*
 * Keeps three things in step: the settings, the controls that show them and the main window.
 * LoadOptions copies the settings into the controls; after that each handler writes its control's
 * new value straight into the same settings object, and most then post a message so that the main
 * window can catch up. SetAdapters fills the main window's list, not one on this form, and ends in
 * SetCurrentAdapter, which every choice of adapter goes through. Nothing reaches the disk before
 * SaveSettSBClick, which needs both a loaded settings object and a current adapter.
 */
#include "app/VyOptions.h"

#include "app/About.h"
#include "app/SorvU.h"

TVyOptionsF* VyOptionsF = nullptr;

namespace {

// During start-up there is no main form yet, and nobody to tell.
void PostToMainForm(UINT Msg, LPARAM LParam = 0) {
    if (TForm* main = Application->MainForm())
        PostMessageA(main->Handle(), Msg, 0, LParam);
}

}  // namespace

const TTraffic* SelectedAdapter(const TComboBox& List) {
    // The cast is unchecked, so the list may hold only entries whose object is a TTraffic, as
    // SetAdapters adds them. An entry must be selected.
    return static_cast<const TTraffic*>(List.Items().at(List.ItemIndex()).Object);
}

void TVyOptionsF::FormCreate(TComponent*) {
    DataFormatCB->Clear();
    for (std::string_view name : DataFormatNames)
        DataFormatCB->AddItem(std::string(name));
    SetClientHeight(0);
}

void TVyOptionsF::SetAdapters(const TAdapters* AAdapters) {
    Adapters = AAdapters;
    SorvF->AdaptersCB->Clear();
    for (int i = 0; i < Adapters->Count(); ++i)
        SorvF->AdaptersCB->AddItem(Adapters->Items(i)->Description, Adapters->Items(i));
    // The last adapter becomes the current one: of three, the one at index 2.
    SetCurrentAdapter(Adapters->Items(Adapters->Count() - 1));
}

void TVyOptionsF::SetCurrentAdapter(const TTraffic* Adapter) {
    CurrentAdapter = Adapter;
    // The entry is found by its object and not by its text, so two adapters with the same
    // description stay apart. The list must be filled first.
    SorvF->AdaptersCB->SetItemIndex(SorvF->AdaptersCB->IndexOfObject(Adapter));
    if (Visible())
        PostToMainForm(WM_ADAPTER_SELECTED, CurrentAdapter->Index);
}

void TVyOptionsF::LoadOptions(TOptions* AOptions) {
    Options = AOptions;  // first: checking a box runs its handler
    // The index in the box is the format's number, so FormCreate must have added the names, in
    // their order, before this.
    DataFormatCB->SetItemIndex(Options->DataFormat);
    SetPanelColor(Options->ColBkg, BackColP);
    SetPanelColor(Options->ColIn, InColP);
    SetPanelColor(Options->ColOut, OutColP);
    TopBarVisibleCB->SetChecked(Options->TopVis);
    LeftVisibleCB->SetChecked(Options->LeftVis);
    TimelineVisibleCB->SetChecked(Options->TimeVis);
    SavePosCB->SetChecked(Options->Pos);
    OnTopCB->SetChecked(Options->OnTop);
}

void TVyOptionsF::AdaptersCBChange(TComponent*) {
    SetCurrentAdapter(SelectedAdapter(*AdaptersCB));
}

void TVyOptionsF::DataFormatCBChange(TComponent*) {
    Options->SetDataFormat(static_cast<std::uint8_t>(DataFormatCB->ItemIndex()));
    if (Visible())
        PostToMainForm(WM_DATAFORMAT_CHANGED, Options->DataFormat);
}

TColor TVyOptionsF::SetPanelColor(TColor Color, TPanel* Panel) {
    Panel->SetColor(Color);
    return Color;
}

TColor TVyOptionsF::PickColor(TColor Current) {
    ColorD->Color = Current;
    // On cancel the old colour goes back to the caller, whose assignment then changes nothing.
    if (!ColorD->Execute())
        return Current;
    // Posted, so the caller has stored the colour by the time the main window reads it.
    if (ColorD->Color != Current)
        PostToMainForm(WM_COLORS_CHANGED, ColorD->Color);
    return ColorD->Color;
}

void TVyOptionsF::ColSBClick(TComponent* Sender) {
    // A reference, so that the one assignment below writes to whichever setting belongs to the
    // button. Any sender but the first two counts as the button for outgoing traffic.
    TColor& option = Sender == BackColSB ? Options->ColBkg : Sender == InColSB ? Options->ColIn : Options->ColOut;
    option = PickColor(option);
    static_cast<TControl*>(Sender)->Parent()->SetColor(option);
}

void TVyOptionsF::SaveSettSBClick(TComponent*) {
    // The address is taken over only here, so a change of adapter is not remembered until the user
    // saves.
    Options->Mac = CurrentAdapter->MacAddress;
    Options->Save();
}

void TVyOptionsF::TopBarVisibleCBClick(TComponent*) {
    Options->SetTopVis(TopBarVisibleCB->Checked());
    PostToMainForm(WM_VIEW_CHANGED);
}

void TVyOptionsF::LeftVisibleCBClick(TComponent*) {
    Options->SetLeftVis(LeftVisibleCB->Checked());
    PostToMainForm(WM_VIEW_CHANGED);
}

void TVyOptionsF::TimelineVisibleCBClick(TComponent*) {
    Options->SetTimeVis(TimelineVisibleCB->Checked());
    PostToMainForm(WM_VIEW_CHANGED);
}

void TVyOptionsF::OnTopCBClick(TComponent*) {
    Options->OnTop = OnTopCB->Checked();
    PostToMainForm(WM_VIEW_CHANGED);
}

void TVyOptionsF::SavePosCBClick(TComponent*) {
    Options->Pos = SavePosCB->Checked();
}

void TVyOptionsF::AboutBBClick(TComponent*) {
    ShowAboutBox();
}
