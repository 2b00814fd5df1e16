// The benchmark. scripts/bench.sh gives each measurement its adapters and a process of its own.
#include "bench/Bench.h"

#include <fcntl.h>
#include <io.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>

#include "app/About.h"
#include "ui/base/Errors.h"

// The message goes to stderr, which keeps stdout for the figures. _Exit runs no destructors or
// exit handlers, so a window in an unknown state is not taken down first.
void Require(bool Condition, const char* What) {
    if (Condition)
        return;
    std::fprintf(stderr, "The benchmark failed: %s\n", What);
    std::_Exit(1);
}

double SecondsOf(const std::function<void()>& Work) {
    const auto start = std::chrono::steady_clock::now();
    Work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Takes a copy, so sorting leaves the caller's samples in their order. The two indices meet for an
// odd count (2 and 2 of five values) and are the middle pair for an even one (1 and 2 of four).
// There must be at least one value.
static double Median(std::vector<double> Values) {
    std::ranges::sort(Values);
    return (Values[(Values.size() - 1) / 2] + Values[Values.size() / 2]) / 2;
}

void PrintRatio(const char* Name, int Samples, const std::function<double()>& Ours,
                const std::function<double()>& Floor) {
    std::vector<double> ours, floor;
    for (int i = 0; i < Samples; ++i) {
        // One sample of each side per round, so that a machine that slows down during the run
        // slows both.
        floor.push_back(Floor());
        ours.push_back(Ours());
    }
    // 3 ms against a floor of 2 ms prints 1.50.
    std::printf("%s %.2f\n", Name, Median(ours) / Median(floor));
    if (std::getenv("BENCH_TIMES"))
        std::fprintf(stderr, "    %.3f ms against %.3f ms\n", Median(ours) * 1000, Median(floor) * 1000);
}

// Both hooks are set before the form is created, so that an error during its creation already ends
// the run and the settings file already lies in the temporary folder. The path is copied into the
// function, which therefore does not depend on this object.
TRunningProgram::TRunningProgram() {
    ErrorReport = [](const std::string& Text) { Require(false, Text.c_str()); };
    OptionsFileName = [path = FFolder.Path + "Sorv.ini"] { return path; };
    FApplication.CreateForm(SorvF);
    // From here on ticks come only from Tick, so none falls between two measurements.
    SorvF->Timer->SetEnabled(false);
    ShowWindow(FApplication.Handle(), SW_SHOWNORMAL);
    SorvF->Show();
    // Fills both queues to their limit, so that from the first tick on each new sample pushes an
    // old one out and the queues no longer grow.
    for (TPanel* panel : {SorvF->GrInP, SorvF->GrOutP})
        for (int i = 1; i <= TJxStrobeQueue::MaxStrobes; ++i)
            dynamic_cast<TJxRateplot&>(*panel->Controls(0)).AddValue(i);
    FApplication.ProcessMessages();
}

void TRunningProgram::Tick() {
    SorvF->TimerTimer(SorvF->Timer);
    FApplication.ProcessMessages();
}

void TRunningProgram::Choose(int Entry) {
    SorvF->AdaptersCB->SetItemIndex(Entry);
    SorvF->AdaptersCBChange(SorvF->AdaptersCB);
    FApplication.ProcessMessages();
}

void TRunningProgram::SendToTray() {
    SorvF->TrayA->Execute();
    FApplication.ProcessMessages();
    Require(!IsWindowVisible(SorvF->Handle()), "the window did not go to the tray");
}

void TRunningProgram::RestoreFromTray() {
    // Posts what a double click on the tray icon would send; the window handles it in
    // ProcessMessages, before the check.
    PostMessageA(SorvF->Handle(), WM_TRAY_ICON, 1, WM_LBUTTONDBLCLK);
    FApplication.ProcessMessages();
    Require(IsWindowVisible(SorvF->Handle()), "the window did not come back");
}

void TRunningProgram::OpenAndCloseAboutBox() {
    // A timer's turn comes only after the box has painted.
    TTimer user(nullptr);
    user.SetInterval(20);
    user.OnTimer = [](TComponent*) { AboutBox->BitBtn1->Click(); };
    // The timer lives only as long as this method, so its click has to come while Execute is still
    // running the box.
    SorvF->AboutA->Execute();
}

int main(int Count, char** Arguments) {
    const std::map<std::string, void (*)()> measurements{{"ticks", MeasureTicks},
                                                         {"many-adapters", MeasureManyAdapters},
                                                         {"start-up", MeasureStartUp},
                                                         {"memory", MeasureMemory}};
    // The count is tested first, so Arguments[1] is read only when it is there; a name that passes
    // is sure to be found below.
    Require(Count == 2 && measurements.contains(Arguments[1]), "name one of ticks, many-adapters, start-up, memory");
    // The lines are read on Linux, and as they come.
    _setmode(_fileno(stdout), _O_BINARY);
    // Unbuffered also means that figures already printed survive a failing Require, since _Exit
    // need not flush anything.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    measurements.at(Arguments[1])();
}
