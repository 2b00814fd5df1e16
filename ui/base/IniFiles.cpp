/*
 * Reads and writes INI values as text through the Windows profile functions, converting sections,
 * keys and values from and to the ANSI code page. The integer and boolean methods go through
 * ReadString and WriteString, so a failed write throws from one place. The destructor ends with a
 * flush of the file.
 */
#include "ui/base/IniFiles.h"

#include <windows.h>

#include <string_view>
#include <utility>

namespace {

int HexDigit(char C) {
    if (C >= '0' && C <= '9')
        return C - '0';
    if (C >= 'a' && C <= 'f')
        return C - 'a' + 10;
    if (C >= 'A' && C <= 'F')
        return C - 'A' + 10;
    return -1;
}

// GetPrivateProfileIntA knows neither "$" nor the 32-bit pattern, so we parse the text.
bool TryParseInt32(std::string_view Text, std::int32_t& Value) {
    std::string_view hex;
    if (!Text.empty() && Text[0] == '$')
        hex = Text.substr(1);
    else if (Text.size() >= 2 && Text[0] == '0' && (Text[1] == 'x' || Text[1] == 'X'))
        hex = Text.substr(2);
    else {
        bool negative = false;
        if (!Text.empty() && (Text[0] == '+' || Text[0] == '-')) {
            negative = Text[0] == '-';
            Text.remove_prefix(1);
        }
        if (Text.empty())
            return false;
        std::int64_t magnitude = 0;
        for (char c : Text) {
            if (c < '0' || c > '9')
                return false;
            magnitude = magnitude * 10 + (c - '0');
            // Lets 2147483648 through, since it is valid after a minus; the test below the loop
            // refuses it without one. Checking after each digit also keeps a long text from
            // overflowing the 64 bits.
            if (magnitude > 2147483648LL)
                return false;
        }
        if (!negative && magnitude > 2147483647LL)
            return false;
        Value = static_cast<std::int32_t>(negative ? -magnitude : magnitude);
        return true;
    }

    if (hex.empty())
        return false;
    std::uint32_t bits = 0;
    for (char c : hex) {
        const int digit = HexDigit(c);
        // The top four bits must be clear before the shift. For "$FFFFFFFF" bits is 0x0FFFFFFF
        // before the eighth digit, which passes; a ninth digit would find 0xFFFFFFFF and fail.
        // Leading zeros cost nothing.
        if (digit < 0 || bits > 0x0FFFFFFFu)
            return false;
        bits = bits << 4 | static_cast<std::uint32_t>(digit);
    }
    // Keeps the bit pattern, so "$FFFFFFFF" reads as -1.
    Value = static_cast<std::int32_t>(bits);
    return true;
}

// The wide functions are needed for the file's path alone: what stands in the file stays ANSI.
std::wstring FromAnsi(const std::string& Text) {
    return Widen(Text, CP_ACP);
}

}  // namespace

TIniFile::TIniFile(std::string FileName) : FFileName(std::move(FileName)) {}

TIniFile::~TIniFile() {
    // All three null: the documented "flush this file" call. Its result says nothing useful.
    WritePrivateProfileStringW(nullptr, nullptr, nullptr, Widen(FFileName).c_str());
}

std::string TIniFile::ReadString(const std::string& Section, const std::string& Ident,
                                 const std::string& Default) const {
    wchar_t buffer[2048];
    const DWORD length =
        GetPrivateProfileStringW(FromAnsi(Section).c_str(), FromAnsi(Ident).c_str(), FromAnsi(Default).c_str(), buffer,
                                 std::size(buffer), Widen(FFileName).c_str());
    return Narrow({buffer, length}, CP_ACP);
}

std::int32_t TIniFile::ReadInteger(const std::string& Section, const std::string& Ident, std::int32_t Default) const {
    std::int32_t value;
    // The empty default does not parse, so a missing key ends in Default just as malformed text
    // does.
    return TryParseInt32(ReadString(Section, Ident, ""), value) ? value : Default;
}

bool TIniFile::ReadBool(const std::string& Section, const std::string& Ident, bool Default) const {
    // Default travels as 1 or 0 and comes back unchanged when the text is no integer, as with
    // "yes".
    return ReadInteger(Section, Ident, Default ? 1 : 0) != 0;
}

void TIniFile::WriteString(const std::string& Section, const std::string& Ident, const std::string& Value) {
    if (!WritePrivateProfileStringW(FromAnsi(Section).c_str(), FromAnsi(Ident).c_str(), FromAnsi(Value).c_str(),
                                    Widen(FFileName).c_str()))
        throw EIniFileException("Unable to write to " + FFileName);
}

void TIniFile::WriteInteger(const std::string& Section, const std::string& Ident, std::int32_t Value) {
    WriteString(Section, Ident, std::to_string(Value));
}

void TIniFile::WriteBool(const std::string& Section, const std::string& Ident, bool Value) {
    WriteString(Section, Ident, Value ? "1" : "0");
}
