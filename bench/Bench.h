#pragma once
// What the measurements share. Each prints its figures as lines of a name and a number.
#include <functional>

#include "app/SorvU.h"
#include "tests/support/Files.h"

// A figure from a run that did not do its work would mislead: this ends the run.
void Require(bool Condition, const char* What);

double SecondsOf(const std::function<void()>& Work);

// Both sides return the seconds that they took, and take turns. Prints the ratio of their medians.
void PrintRatio(const char* Name, int Samples, const std::function<double()>& Ours,
                const std::function<double()>& Floor);

// The real main window on screen, with default settings and full queues. The caller gives the ticks.
class TRunningProgram {
public:
    TRunningProgram();

    // With the messages and the painting that it causes.
    void Tick();
    // As a pick from the drop-down list.
    void Choose(int Entry);
    void SendToTray();
    void RestoreFromTray();
    void OpenAndCloseAboutBox();

private:
    TTempFolder FFolder;
    TApplication FApplication;
};

void MeasureTicks();
void MeasureManyAdapters();
void MeasureStartUp();
void MeasureMemory();
