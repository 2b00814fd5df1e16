#include "ui/base/IniFiles.h"

#include <windows.h>

#include <string_view>
#include <utility>

namespace {

int HexDigit(char C)
{
    if (C >= '0' && C <= '9')
        return C - '0';
    if (C >= 'a' && C <= 'f')
        return C - 'a' + 10;
    if (C >= 'A' && C <= 'F')
        return C - 'A' + 10;
    return -1;
}

// GetPrivateProfileIntA knows neither "$" nor the 32-bit pattern, so we parse the text.
bool TryParseInt32(std::string_view Text, std::int32_t &Value)
{
    std::string_view Hex;
    if (!Text.empty() && Text[0] == '$')
        Hex = Text.substr(1);
    else if (Text.size() >= 2 && Text[0] == '0' && (Text[1] == 'x' || Text[1] == 'X'))
        Hex = Text.substr(2);
    else {
        bool Negative = false;
        if (!Text.empty() && (Text[0] == '+' || Text[0] == '-')) {
            Negative = Text[0] == '-';
            Text.remove_prefix(1);
        }
        if (Text.empty())
            return false;
        std::int64_t Magnitude = 0;
        for (char C : Text) {
            if (C < '0' || C > '9')
                return false;
            Magnitude = Magnitude * 10 + (C - '0');
            if (Magnitude > 2147483648LL)
                return false;
        }
        if (!Negative && Magnitude > 2147483647LL)
            return false;
        Value = static_cast<std::int32_t>(Negative ? -Magnitude : Magnitude);
        return true;
    }

    if (Hex.empty())
        return false;
    std::uint32_t Bits = 0;
    for (char C : Hex) {
        const int Digit = HexDigit(C);
        if (Digit < 0 || Bits > 0x0FFFFFFFu)
            return false;
        Bits = Bits << 4 | static_cast<std::uint32_t>(Digit);
    }
    Value = static_cast<std::int32_t>(Bits);
    return true;
}

// The wide functions are needed for the file's path alone: what stands in the file stays ANSI.
std::wstring FromAnsi(const std::string &Text)
{
    return Widen(Text, CP_ACP);
}

} // namespace

TIniFile::TIniFile(std::string FileName) : FFileName(std::move(FileName)) {}

TIniFile::~TIniFile()
{
    // All three null: the documented "flush this file" call. Its result says nothing useful.
    WritePrivateProfileStringW(nullptr, nullptr, nullptr, Widen(FFileName).c_str());
}

std::string TIniFile::ReadString(const std::string &Section, const std::string &Ident,
                                 const std::string &Default) const
{
    wchar_t Buffer[2048];
    const DWORD Length = GetPrivateProfileStringW(FromAnsi(Section).c_str(), FromAnsi(Ident).c_str(),
                                                  FromAnsi(Default).c_str(), Buffer, std::size(Buffer),
                                                  Widen(FFileName).c_str());
    return Narrow({Buffer, Length}, CP_ACP);
}

std::int32_t TIniFile::ReadInteger(const std::string &Section, const std::string &Ident,
                                   std::int32_t Default) const
{
    std::int32_t Value;
    return TryParseInt32(ReadString(Section, Ident, ""), Value) ? Value : Default;
}

bool TIniFile::ReadBool(const std::string &Section, const std::string &Ident, bool Default) const
{
    return ReadInteger(Section, Ident, Default ? 1 : 0) != 0;
}

void TIniFile::WriteString(const std::string &Section, const std::string &Ident,
                           const std::string &Value)
{
    if (!WritePrivateProfileStringW(FromAnsi(Section).c_str(), FromAnsi(Ident).c_str(), FromAnsi(Value).c_str(),
                                    Widen(FFileName).c_str()))
        throw EIniFileException("Unable to write to " + FFileName);
}

void TIniFile::WriteInteger(const std::string &Section, const std::string &Ident, std::int32_t Value)
{
    WriteString(Section, Ident, std::to_string(Value));
}

void TIniFile::WriteBool(const std::string &Section, const std::string &Ident, bool Value)
{
    WriteString(Section, Ident, Value ? "1" : "0");
}
