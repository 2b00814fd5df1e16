#pragma once
// Every user setting, kept in the section "Main" of the INI file beside the executable.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// Indexed by TOptions::DataFormat; the options list shows them in this order.
inline constexpr std::array<std::string_view, 2> DataFormatNames{"Bytes", "Bits"};

class TOptions {
public:
    // Zeros everywhere, not the file's defaults: nothing counts until Load.
    TOptions() = default;

    std::string Mac;
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    std::uint8_t DataFormat = 0;
    std::uint32_t ColBkg = 0;  // colours are 0x00BBGGRR
    std::uint32_t ColIn = 0;
    std::uint32_t ColOut = 0;
    bool TimeVis = false;
    bool TopVis = false;
    bool LeftVis = false;
    bool Pos = false;
    bool OnTop = false;

    // Cannot fail: whatever cannot be read takes its key's default.
    void Load();
    // Throws EIniFileException at the first key that cannot be written; the
    // keys before it stay written.
    void Save() const;

    void SetDataFormat(std::uint8_t Value) { DataFormat = Value; }
    void SetLeftVis(bool Value) { LeftVis = Value; }
    void SetTimeVis(bool Value) { TimeVis = Value; }
    void SetTopVis(bool Value) { TopVis = Value; }
};

// The path with its extension (from the last "." after the last "\", "/" or
// ":") replaced by ".ini", or ".ini" appended when it has none.
std::string IniNameFor(std::string_view Path);

// Full path of the settings file; by default the executable's own path through
// IniNameFor. Tests point it elsewhere.
extern std::function<std::string()> OptionsFileName;
