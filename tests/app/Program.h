#pragma once
// The whole program inside the test: scripted tables, clock and locale, a real
// INI file, real windows. The test gives the ticks.
#include <algorithm>

#include "app/SorvU.h"
#include "app/VyData.h"
#include "app/VyOptions.h"
#include "tests/stats/FakeTables.h"
#include "tests/support/Files.h"
#include "tests/support/Gui.h"
#include "ui/base/IniFiles.h"

using TLog = std::vector<std::string>;

constexpr TDateTime OnJanuary2nd2027(int Hour, int Minute, int Second) {
    return 46389 + (Hour * 3600 + Minute * 60 + Second) / 86400.0;
}

// Three adapters: "A" (interface 11), "B" (22) and "C" (33, which has no IPv4 address).
class ScriptedMachine {
protected:
    static constexpr const char *MacA = "02-00-00-00-00-0A", *MacB = "02-00-00-00-00-0B", *MacC = "02-00-00-00-00-0C";

    ScriptedMachine() {
        fake::IfRows = {fake::IfRow(11, "A", 500, 500, {2, 0, 0, 0, 0, 0xA}, 10000000),
                        fake::IfRow(22, "B", 500, 500, {2, 0, 0, 0, 0, 0xB}, 1000000000),
                        fake::IfRow(33, "C", 500, 500, {2, 0, 0, 0, 0, 0xC}, 100000000)};
        fake::AddrRows = {fake::AddrRow(11, 10, 0, 0, 1), fake::AddrRow(22, 192, 168, 1, 20)};
        Time = OnJanuary2nd2027(9, 5, 7);
        ForgetForms();
    }
    // The real program starts only once, so nothing of its own resets these.
    static void ForgetForms() {
        SorvF = nullptr;
        VyDataF = nullptr;
        VyOptionsF = nullptr;
    }
    std::string Saved(const char* Key) const { return TIniFile(IniPath).ReadString("Main", Key, "(none)"); }

    static inline TDateTime Time;
    fake::Tables Tables;
    TTempFolder Folder;
    std::string IniPath = Folder.Path + "Sorv.ini";
    TReplaced<decltype(OptionsFileName)> IniName{OptionsFileName, [this] { return IniPath; }};
    TReplaced<decltype(Now)> Clock{Now, [] { return Time; }};
    TReplaced<decltype(NumberSeparators)> Numbers{NumberSeparators, [] { return TNumberSeparators{".", ","}; }};
    TReplaced<decltype(DateTimeFormats)> Dates{DateTimeFormats, [] { return TDateTimeFormats{"yyyy'/'MM'/'dd", ":"}; }};
};

class Program : protected ScriptedMachine, public WithApplication {
protected:
    // Starts anew from these lines of the INI file's section, or from no file.
    void Start(const std::string& Settings = "") {
        Exit();
        DeleteFileA(IniPath.c_str());
        if (!Settings.empty())
            WriteBytes(IniPath, "[Main]\n" + Settings + "\n");
        App.CreateForm(SorvF);
        SorvF->Timer->SetEnabled(false);
    }
    void StartOnScreen(const std::string& Settings = "") {
        Start(Settings);
        ShowWindow(App.Handle(), SW_SHOWNORMAL);
        SorvF->Show();
        Pump();
    }
    void Exit() {
        App.DestroyComponents();
        ForgetForms();
    }

    // One second in which the adapter in that row of the table received and sent so much.
    static void Tick(DWORD In = 0, DWORD Out = 0, int Row = 2) {
        fake::IfRows.at(Row).dwInOctets += In;
        fake::IfRows.at(Row).dwOutOctets += Out;
        SorvF->Timer->OnTimer(SorvF->Timer);
    }

    // The private messages that wait for the main window, as "1515 22"; they are handled on the way.
    static TLog Posted() {
        TLog posted;
        MSG msg;
        while (PeekMessageA(&msg, SorvF->Handle(), WM_ADAPTER_SELECTED, WM_VIEW_CHANGED, PM_REMOVE)) {
            EXPECT_EQ(msg.wParam, 0u);
            posted.push_back(
                (testing::Message() << std::hex << msg.message << std::dec << " " << msg.lParam).GetString());
            DispatchMessageA(&msg);
        }
        return posted;
    }

    static TLog Captions(std::initializer_list<TControl*> Controls) {
        TLog captions;
        for (const TControl* control : Controls)
            captions.push_back(control->Caption());
        return captions;
    }
    static TLog Details() { return Captions({SorvF->MacAddrST, SorvF->IpST, SorvF->StartedAtST}); }
    static TLog InRow() {
        return Captions({SorvF->InOctSecST, SorvF->InPeakSecST, SorvF->InAvgSecST, SorvF->InTotalST});
    }
    static TLog OutRow() {
        return Captions({SorvF->OutOctSecST, SorvF->OutPeakSecST, SorvF->OutAvgSecST, SorvF->OutTotalST});
    }
    static TLog AdapterList() {
        TLog texts;
        for (const TComboBox::TItem& item : SorvF->AdaptersCB->Items())
            texts.push_back(item.Text);
        return texts;
    }
    static TJxRateplot& GraphOn(TPanel* Panel) { return dynamic_cast<TJxRateplot&>(*Panel->Controls(0)); }
};

// This thread's top-level windows that show, by their titles, sorted.
inline TLog ShownWindows() {
    TLog titles;
    for (HWND window : TopLevelWindows())
        if (IsWindowVisible(window))
            titles.push_back(TextOf(window));
    std::ranges::sort(titles);
    return titles;
}
