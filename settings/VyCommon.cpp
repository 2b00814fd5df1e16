/*
 * Reads and writes the program's settings as one section of an INI file. Load and Save each ask
 * OptionsFileName for the path anew, so replacing that function moves both to another file. They
 * must agree on every key: one that only Save knows is never read back, and one that only Load
 * knows keeps its default.
 */
#include "settings/VyCommon.h"

#include "ui/base/IniFiles.h"
#include "ui/base/SysUtils.h"

namespace {

const char Section[] = "Main";

}  // namespace

std::string IniNameFor(std::string_view Path) {
    // Separators are searched for along with the dot, so a dot in a folder's name is not taken for
    // an extension: C:\a.b\Sorv.exe and C:\a.b\Sorv both give C:\a.b\Sorv.ini.
    const std::size_t dot = Path.find_last_of(".\\/:");
    std::string name(Path);
    if (dot != std::string_view::npos && Path[dot] == '.')
        name.resize(dot);
    return name + ".ini";
}

// A variable and not a plain function, so that a caller can put the settings elsewhere, as the
// benchmark does.
std::function<std::string()> OptionsFileName = [] { return IniNameFor(ExecutablePath()); };

void TOptions::Load() {
    TIniFile ini(OptionsFileName());
    Pos = ini.ReadBool(Section, "Pos", false);
    // A missing key gives -1 for position and size.
    Top = ini.ReadInteger(Section, "Top", -1);
    Left = ini.ReadInteger(Section, "Left", -1);
    Width = ini.ReadInteger(Section, "Width", -1);
    Height = ini.ReadInteger(Section, "Height", -1);
    OnTop = ini.ReadBool(Section, "OnTop", false);
    TopVis = ini.ReadBool(Section, "TopVis", true);
    LeftVis = ini.ReadBool(Section, "LeftVis", true);
    TimeVis = ini.ReadBool(Section, "TimeVis", true);
    // Only the low byte is kept: 256 gives 0, -1 gives 255.
    DataFormat = static_cast<std::uint8_t>(ini.ReadInteger(Section, "DataFormat", 0));
    // The number is read as signed and its bits are kept: a stored -1 comes back as 4294967295,
    // matching what Save writes.
    ColBkg = static_cast<std::uint32_t>(ini.ReadInteger(Section, "ColBkg", 16777215));
    ColIn = static_cast<std::uint32_t>(ini.ReadInteger(Section, "ColIn", 255));
    ColOut = static_cast<std::uint32_t>(ini.ReadInteger(Section, "ColOut", 16711680));
    Mac = ini.ReadString(Section, "Mac", "");
}

void TOptions::Save() const {
    TIniFile ini(OptionsFileName());
    ini.WriteBool(Section, "Pos", Pos);
    ini.WriteInteger(Section, "Top", Top);
    ini.WriteInteger(Section, "Left", Left);
    ini.WriteInteger(Section, "Width", Width);
    ini.WriteInteger(Section, "Height", Height);
    ini.WriteBool(Section, "OnTop", OnTop);
    ini.WriteBool(Section, "TopVis", TopVis);
    ini.WriteBool(Section, "LeftVis", LeftVis);
    ini.WriteBool(Section, "TimeVis", TimeVis);
    // Colours go out as the signed pattern, so every value reads back.
    ini.WriteInteger(Section, "ColBkg", static_cast<std::int32_t>(ColBkg));
    ini.WriteInteger(Section, "ColIn", static_cast<std::int32_t>(ColIn));
    ini.WriteInteger(Section, "ColOut", static_cast<std::int32_t>(ColOut));
    ini.WriteString(Section, "Mac", Mac);
    ini.WriteInteger(Section, "DataFormat", DataFormat);
}
