#include "settings/VyCommon.h"

#include "ui/base/IniFiles.h"
#include "ui/base/SysUtils.h"

namespace {

const char Section[] = "Main";

} // namespace

std::string IniNameFor(std::string_view Path)
{
    const std::size_t Dot = Path.find_last_of(".\\/:");
    std::string Name(Path);
    if (Dot != std::string_view::npos && Path[Dot] == '.')
        Name.resize(Dot);
    return Name + ".ini";
}

std::function<std::string()> OptionsFileName = [] { return IniNameFor(ExecutablePath()); };

void TOptions::Load()
{
    TIniFile Ini(OptionsFileName());
    Pos = Ini.ReadBool(Section, "Pos", false);
    Top = Ini.ReadInteger(Section, "Top", -1);
    Left = Ini.ReadInteger(Section, "Left", -1);
    Width = Ini.ReadInteger(Section, "Width", -1);
    Height = Ini.ReadInteger(Section, "Height", -1);
    OnTop = Ini.ReadBool(Section, "OnTop", false);
    TopVis = Ini.ReadBool(Section, "TopVis", true);
    LeftVis = Ini.ReadBool(Section, "LeftVis", true);
    TimeVis = Ini.ReadBool(Section, "TimeVis", true);
    // Only the low byte is kept: 256 gives 0, -1 gives 255.
    DataFormat = static_cast<std::uint8_t>(Ini.ReadInteger(Section, "DataFormat", 0));
    ColBkg = static_cast<std::uint32_t>(Ini.ReadInteger(Section, "ColBkg", 16777215));
    ColIn = static_cast<std::uint32_t>(Ini.ReadInteger(Section, "ColIn", 255));
    ColOut = static_cast<std::uint32_t>(Ini.ReadInteger(Section, "ColOut", 16711680));
    Mac = Ini.ReadString(Section, "Mac", "");
}

void TOptions::Save() const
{
    TIniFile Ini(OptionsFileName());
    Ini.WriteBool(Section, "Pos", Pos);
    Ini.WriteInteger(Section, "Top", Top);
    Ini.WriteInteger(Section, "Left", Left);
    Ini.WriteInteger(Section, "Width", Width);
    Ini.WriteInteger(Section, "Height", Height);
    Ini.WriteBool(Section, "OnTop", OnTop);
    Ini.WriteBool(Section, "TopVis", TopVis);
    Ini.WriteBool(Section, "LeftVis", LeftVis);
    Ini.WriteBool(Section, "TimeVis", TimeVis);
    // Colours go out as the signed pattern, so every value reads back.
    Ini.WriteInteger(Section, "ColBkg", static_cast<std::int32_t>(ColBkg));
    Ini.WriteInteger(Section, "ColIn", static_cast<std::int32_t>(ColIn));
    Ini.WriteInteger(Section, "ColOut", static_cast<std::int32_t>(ColOut));
    Ini.WriteString(Section, "Mac", Mac);
    Ini.WriteInteger(Section, "DataFormat", DataFormat);
}
