#include "ui/SysUtils.h"

#include <windows.h>

#include <vector>

std::string ExecutablePath() {
    std::vector<char> Buffer(MAX_PATH);
    for (;;) {
        const DWORD Length = GetModuleFileNameA(nullptr, Buffer.data(), static_cast<DWORD>(Buffer.size()));
        // A full buffer means the path was cut; try again with more room.
        if (Length < Buffer.size())
            return std::string(Buffer.data(), Length);
        Buffer.resize(Buffer.size() * 2);
    }
}
