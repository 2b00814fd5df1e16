// What the program holds, and what it gains in a day, on a scripted table.
#include <cstdio>

#include "bench/Bench.h"
#include "tests/stats/FakeTables.h"

namespace {

long HeapBytes() {
    HANDLE heaps[64];
    const DWORD count = GetProcessHeaps(std::size(heaps), heaps);
    Require(count <= std::size(heaps), "too many heaps");
    long bytes = 0;
    for (DWORD i = 0; i < count; ++i)
        for (PROCESS_HEAP_ENTRY block{}; HeapWalk(heaps[i], &block);)
            if (block.wFlags & PROCESS_HEAP_ENTRY_BUSY)
                bytes += block.cbData;
    return bytes;
}

// By trying every handle: Wine's GetGuiResources always answers 0.
long GdiObjects() {
    long count = 0;
    for (UINT_PTR handle = 1; handle <= 0xFFFF; ++handle)
        count += GetObjectType(reinterpret_cast<HGDIOBJ>(handle)) != 0;
    return count;
}

// A growth of 0 means something only if the counts can see a leak.
void CheckTheCounts() {
    const long objects = GdiObjects();
    HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
    Require(GdiObjects() == objects + 1, "GDI objects cannot be counted here");
    DeleteObject(brush);
    const long bytes = HeapBytes();
    void* volatile block = std::malloc(10000);
    Require(HeapBytes() >= bytes + 10000, "the heap cannot be measured here");
    std::free(block);
}

// 3,600 ticks, with six changes of adapter, five minutes in the tray and one about box.
void LiveAnHour(TRunningProgram& Program) {
    for (int second = 0; second < 3600; ++second) {
        for (MIB_IFROW& row : fake::IfRows) {
            row.dwInOctets += second * row.dwIndex * 7919 % 5000000;
            row.dwOutOctets += second * row.dwIndex * 613 % 90000;
        }
        Program.Tick();
        if (second % 600 == 0)
            Program.Choose(second / 600 % fake::IfRows.size());
        if (second == 700)
            Program.SendToTray();
        if (second == 1000)
            Program.RestoreFromTray();
        if (second == 2000)
            Program.OpenAndCloseAboutBox();
    }
}

}  // namespace

void MeasureMemory() {
    const fake::Tables tables;
    fake::IfRows = {fake::IfRow(1), fake::IfRow(2), fake::IfRow(3), fake::IfRow(4)};
    TRunningProgram program;
    CheckTheCounts();
    // What is made at its first use and then kept (a font, a window class) is no growth.
    LiveAnHour(program);
    const long objects = GdiObjects(), bytes = HeapBytes();
    for (int hour = 0; hour < 24; ++hour)
        LiveAnHour(program);
    const long gained = HeapBytes() - bytes;
    std::printf("heap-kb %ld\nheap-growth %ld\ngdi-growth %ld\n", (bytes + 1023) / 1024, gained,
                GdiObjects() - objects);
}
