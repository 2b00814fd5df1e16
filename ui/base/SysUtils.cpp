/*
 * Asks the system for each text, sizing the buffer to fit: the conversions call once for the
 * length and again for the text, and the path's buffer grows until the whole path fits.
 */
#include "ui/base/SysUtils.h"

std::string ExecutablePath() {
    std::wstring buffer(MAX_PATH, 0);
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, buffer.data(), buffer.size());
        // A full buffer means the path was cut; try again with more room.
        if (length < buffer.size())
            return Narrow({buffer.data(), length});
        // From MAX_PATH, 260 characters, to 520, then 1040.
        buffer.resize(buffer.size() * 2);
    }
}

std::wstring Widen(std::string_view Text, UINT CodePage) {
    // Without an output buffer the call returns the length needed; empty text gives 0 and so an
    // empty string.
    std::wstring wide(MultiByteToWideChar(CodePage, 0, Text.data(), Text.size(), nullptr, 0), 0);
    MultiByteToWideChar(CodePage, 0, Text.data(), Text.size(), wide.data(), wide.size());
    return wide;
}

std::string Narrow(std::wstring_view Text, UINT CodePage) {
    std::string narrow(WideCharToMultiByte(CodePage, 0, Text.data(), Text.size(), nullptr, 0, nullptr, nullptr), 0);
    WideCharToMultiByte(CodePage, 0, Text.data(), Text.size(), narrow.data(), narrow.size(), nullptr, nullptr);
    return narrow;
}
