// The time from the start of a process until its window is shown and answers.
#include "bench/Bench.h"

namespace {

double SecondsToStart(const std::string& Path) {
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    HWND window = nullptr;
    const double seconds = SecondsOf([&] {
        Require(CreateProcessW(Widen(Path).c_str(), nullptr, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                               &process),
                "a program did not start");
        for (const DWORD start = GetTickCount(); !IsWindowVisible(window = FindWindowA(nullptr, "Halvenor")); Sleep(1))
            Require(GetTickCount() - start < 60000, "a program's window did not come");
        Require(SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_NORMAL, 60000, nullptr), "a window does not answer");
    });
    PostMessageA(window, WM_CLOSE, 0, 0);
    Require(WaitForSingleObject(process.hProcess, 60000) == WAIT_OBJECT_0, "a program did not end");
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return seconds;
}

}  // namespace

void MeasureStartUp() {
    // Copies, so that the settings beside the built program are neither read nor written.
    const TTempFolder folder;
    const std::string self = ExecutablePath(), here = self.substr(0, self.rfind('\\') + 1);
    const std::string ours = folder.Path + "Sorv.exe", bare = folder.Path + "BareWindow.exe";
    WriteBytes(ours, ReadBytes(here + "..\\Sorv.exe"));
    WriteBytes(bare, ReadBytes(here + "BareWindow.exe"));
    // Wine starts its desktop for the first window and ends it after the last; a user's is there already.
    GetDesktopWindow();
    PrintRatio(
        "start-up", 31, [&] { return SecondsToStart(ours); }, [&] { return SecondsToStart(bare); });
}
