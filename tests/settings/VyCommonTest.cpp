#include "settings/VyCommon.h"

#include "tests/support/Files.h"
#include "ui/base/IniFiles.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <functional>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

bool Exists(const std::string &Path) { return GetFileAttributesA(Path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// The file's lines without line ends and without blank lines, which Windows may or may not keep.
std::vector<std::string> Lines(const std::string &Text)
{
    std::vector<std::string> Result;
    std::istringstream In(Text);
    for (std::string Line; std::getline(In, Line);) {
        if (!Line.empty() && Line.back() == '\r')
            Line.pop_back();
        if (!Line.empty())
            Result.push_back(Line);
    }
    return Result;
}

// Every field in declaration order, so that a mismatch shows which one.
std::string Describe(const TOptions &O)
{
    std::ostringstream S;
    S << "Mac=" << O.Mac << " Left=" << O.Left << " Top=" << O.Top << " Width=" << O.Width
      << " Height=" << O.Height << " DataFormat=" << int(O.DataFormat) << " ColBkg=" << O.ColBkg
      << " ColIn=" << O.ColIn << " ColOut=" << O.ColOut << " TimeVis=" << O.TimeVis
      << " TopVis=" << O.TopVis << " LeftVis=" << O.LeftVis << " Pos=" << O.Pos << " OnTop=" << O.OnTop;
    return S.str();
}

// What Load gives for a file without the section.
TOptions FileDefaults()
{
    TOptions O;
    O.Left = O.Top = O.Width = O.Height = -1;
    O.ColBkg = 16777215;
    O.ColIn = 255;
    O.ColOut = 16711680;
    O.TimeVis = O.TopVis = O.LeftVis = true;
    return O;
}

class Settings : public ::testing::Test {
protected:
    void SetUp() override
    {
        IniPath = Folder + "Sorv.ini";
        SavedName = OptionsFileName;
        OptionsFileName = [this] { return IniPath; };
    }
    void TearDown() override { OptionsFileName = SavedName; }

    // Save must fail with the INI error naming the file.
    void ExpectWriteError(const TOptions &O)
    {
        try {
            O.Save();
            ADD_FAILURE() << "Save did not fail";
        } catch (const EIniFileException &E) {
            EXPECT_EQ(std::string(E.what()), "Unable to write to " + IniPath);
        }
    }

    TTempFolder Temp;
    const std::string Folder = Temp.Path;
    std::string IniPath;
    std::function<std::string()> SavedName;
};

struct LoadCase {
    std::string Name;
    std::optional<std::string> Ini; // no value: there is no file
    std::function<void(TOptions &)> Expect; // the changes from FileDefaults
};

void CheckLoads(const std::vector<LoadCase> &Cases, const std::string &Folder, std::string &IniPath)
{
    for (std::size_t I = 0; I < Cases.size(); ++I) {
        const LoadCase &C = Cases[I];
        SCOPED_TRACE(C.Name);
        IniPath = Folder + std::to_string(I) + ".ini";
        if (C.Ini)
            WriteBytes(IniPath, *C.Ini);
        TOptions Expected = FileDefaults();
        if (C.Expect)
            C.Expect(Expected);
        // Start from values that no row expects, so every field has to be set by Load.
        TOptions O;
        O.Mac = "stale";
        O.Left = O.Top = O.Width = O.Height = 12345;
        O.DataFormat = 77;
        O.ColBkg = O.ColIn = O.ColOut = 12345;
        O.Pos = O.OnTop = true;
        O.TimeVis = O.TopVis = O.LeftVis = false;
        O.Load();
        EXPECT_EQ(Describe(O), Describe(Expected));
        if (!C.Ini) {
            EXPECT_FALSE(Exists(IniPath)) << "Load created the file";
        }
    }
}

TEST_F(Settings, LoadTakesEachKeyOrItsDefault)
{
    const std::vector<LoadCase> Cases = {
        {"no file", std::nullopt, nullptr},
        {"empty file", "", nullptr},
        {"empty section", "[Main]\r\n", nullptr},
        {"every key",
         "[Main]\r\nPos=1\r\nTop=10\r\nLeft=20\r\nWidth=300\r\nHeight=400\r\nOnTop=1\r\nTopVis=0\r\n"
         "LeftVis=0\r\nTimeVis=0\r\nDataFormat=1\r\nColBkg=1\r\nColIn=2\r\nColOut=3\r\n"
         "Mac=00-1A-2B-3C-4D-5E\r\n",
         [](TOptions &O) {
             O.Pos = O.OnTop = true;
             O.Top = 10, O.Left = 20, O.Width = 300, O.Height = 400;
             O.TopVis = O.LeftVis = O.TimeVis = false;
             O.DataFormat = 1;
             O.ColBkg = 1, O.ColIn = 2, O.ColOut = 3;
             O.Mac = "00-1A-2B-3C-4D-5E";
         }},
        {"DataFormat 256", "[Main]\r\nDataFormat=256\r\n", nullptr},
        {"DataFormat 257", "[Main]\r\nDataFormat=257\r\n", [](TOptions &O) { O.DataFormat = 1; }},
        {"DataFormat -1", "[Main]\r\nDataFormat=-1\r\n", [](TOptions &O) { O.DataFormat = 255; }},
        {"hex after $ and 0x", "[Main]\r\nColIn=$00FF00\r\nColOut=0xFF\r\nColBkg=0X0000000000aB\r\n",
         [](TOptions &O) { O.ColIn = 65280, O.ColOut = 255, O.ColBkg = 0xAB; }},
        {"hex as the 32-bit pattern", "[Main]\r\nTop=$80000000\r\nColIn=$FFFFFFFF\r\n",
         [](TOptions &O) { O.Top = INT_MIN, O.ColIn = 0xFFFFFFFF; }},
        {"hex beyond 32 bits", "[Main]\r\nColBkg=$100000000\r\nColIn=0x1FFFFFFFF\r\nTop=$FFFFFFFFFFFFFFFF\r\n",
         nullptr},
        {"words", "[Main]\r\nColIn=red\r\nOnTop=yes\r\nLeftVis=no\r\nTop=12px\r\nDataFormat=Bits\r\n", nullptr},
        {"signed 32-bit range", "[Main]\r\nTop=-2147483648\r\nLeft=2147483647\r\nWidth=+5\r\n",
         [](TOptions &O) { O.Top = INT_MIN, O.Left = INT_MAX, O.Width = 5; }},
        {"above 2147483647",
         "[Main]\r\nColIn=2147483648\r\nColBkg=4294967295\r\nLeft=-2147483649\r\nTimeVis=4294967296\r\n"
         "Pos=99999999999\r\n",
         nullptr},
        {"booleans", "[Main]\r\nOnTop=2\r\nPos=-1\r\nTopVis=0\r\nLeftVis=\r\nTimeVis=$0\r\n",
         [](TOptions &O) { O.OnTop = O.Pos = true, O.TopVis = O.TimeVis = false; }},
        {"empty values", "[Main]\r\nTop=\r\nColIn=\r\nDataFormat=\r\nMac=\r\n", nullptr},
    };
    CheckLoads(Cases, Folder, IniPath);
}

TEST_F(Settings, LoadSurvivesBadFiles)
{
    std::mt19937 Random(3);
    std::string Binary;
    for (int I = 0; I < 4096; ++I)
        Binary += static_cast<char>(Random());
    const std::string Long(100000, 'x');
    const std::vector<LoadCase> Cases = {
        {"binary bytes only", Binary, nullptr},
        {"binary bytes after a UTF-16 mark", "\xFF\xFE" + Binary, nullptr},
        {"binary bytes between keys",
         "[Main]\r\nTop=5\r\n" + std::string("\x00\x01\xFF\xFE\x1A\x00zz=\x00", 10) + "\r\nLeft=7\r\n",
         [](TOptions &O) { O.Top = 5, O.Left = 7; }},
        // The zero byte ends the value, and the rest of its line is lost.
        {"zero byte inside a line", std::string("[Main]\r\nTop=5\0Left=7\r\nMac=q\r\n", 29),
         [](TOptions &O) { O.Top = 5, O.Mac = "q"; }},
        {"value of 100000 characters", "[Main]\r\nMac=" + Long + "\r\nTop=1\r\n",
         [](TOptions &O) { O.Mac = std::string(2047, 'x'), O.Top = 1; }},
        {"number of 100000 digits", "[Main]\r\nTop=" + std::string(100000, '9') + "\r\nLeft=2\r\n",
         [](TOptions &O) { O.Left = 2; }},
        {"junk line of 100000 characters", "[Main]\r\nTop=1\r\n" + Long + "\r\nLeft=2\r\n",
         [](TOptions &O) { O.Top = 1, O.Left = 2; }},
        {"key of 100000 characters", "[Main]\r\nTop=1\r\n" + Long + "=v\r\nLeft=2\r\n",
         [](TOptions &O) { O.Top = 1, O.Left = 2; }},
        {"section of 100000 characters", "[" + Long + "]\r\nTop=1\r\n[Main]\r\nLeft=2\r\n",
         [](TOptions &O) { O.Left = 2; }},
        {"missing section", "Top=4\r\n[Other]\r\nLeft=5\r\n[Mainly]\r\nWidth=6\r\n", nullptr},
        {"duplicate keys", "[Main]\r\nTop=1\r\nTop=2\r\nMac=a\r\nMac=b\r\n",
         [](TOptions &O) { O.Top = 1, O.Mac = "a"; }},
        // Only the first "Main" counts.
        {"duplicate sections", "[Main]\r\nTop=1\r\n[Other]\r\nx=1\r\n[Main]\r\nTop=2\r\nLeft=3\r\n",
         [](TOptions &O) { O.Top = 1; }},
        {"values with blanks",
         "[Main]\r\n  Top  =  12  \r\nLeft=1 2\r\n\tWidth\t=\t7\t\r\nHeight=- 3\r\nMac= 00 1A \r\n",
         [](TOptions &O) { O.Top = 12, O.Width = 7, O.Mac = "00 1A"; }},
        {"bare line ends", "[Main]\nTop=4\rLeft=5\n", [](TOptions &O) { O.Top = 4, O.Left = 5; }},
    };
    CheckLoads(Cases, Folder, IniPath);
}

TEST_F(Settings, LoadReadsAReadOnlyFileInAReadOnlyFolder)
{
    const std::string Inner = Folder + "locked\\";
    ASSERT_TRUE(CreateDirectoryA(Inner.c_str(), nullptr));
    IniPath = Inner + "Sorv.ini";
    WriteBytes(IniPath, "[Main]\r\nTop=8\r\nMac=AA\r\n");
    ASSERT_TRUE(SetFileAttributesA(IniPath.c_str(), FILE_ATTRIBUTE_READONLY));
    ASSERT_TRUE(SetFileAttributesA(Inner.c_str(), FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY));
    TOptions O;
    O.Load();
    TOptions Expected = FileDefaults();
    Expected.Top = 8;
    Expected.Mac = "AA";
    EXPECT_EQ(Describe(O), Describe(Expected));
}

TEST_F(Settings, SaveIntoNoFileWritesTheKeysInWriteOrder)
{
    TOptions Fresh;
    TOptions Set;
    Set.Pos = true, Set.Top = -1, Set.Left = 2, Set.Width = 640, Set.Height = 480;
    Set.OnTop = true, Set.TopVis = false, Set.LeftVis = true, Set.TimeVis = true;
    Set.ColBkg = 16777215, Set.ColIn = 0x80000000, Set.ColOut = 0xFFFFFFFF;
    Set.Mac = "00-1A-2B-3C-4D-5E", Set.DataFormat = 255;
    struct Case {
        const char *Name;
        const TOptions &Options;
        std::vector<std::string> Expected;
    };
    const Case Cases[] = {
        {"never loaded", Fresh,
         {"[Main]", "Pos=0", "Top=0", "Left=0", "Width=0", "Height=0", "OnTop=0", "TopVis=0", "LeftVis=0",
          "TimeVis=0", "ColBkg=0", "ColIn=0", "ColOut=0", "Mac=", "DataFormat=0"}},
        {"set", Set,
         {"[Main]", "Pos=1", "Top=-1", "Left=2", "Width=640", "Height=480", "OnTop=1", "TopVis=0",
          "LeftVis=1", "TimeVis=1", "ColBkg=16777215", "ColIn=-2147483648", "ColOut=-1",
          "Mac=00-1A-2B-3C-4D-5E", "DataFormat=255"}},
    };
    for (const Case &C : Cases) {
        SCOPED_TRACE(C.Name);
        IniPath = Folder + C.Name + ".ini";
        C.Options.Save();
        EXPECT_EQ(Lines(ReadBytes(IniPath)), C.Expected);
    }
}

TEST_F(Settings, SaveKeepsTheRestOfTheFile)
{
    WriteBytes(IniPath, "; kept\r\n[Other]\r\nTop=5\r\nMac=other\r\n[Main]\r\nMac=old\r\nExtra=keep\r\n"
                        "Top=7\r\n[Tail]\r\nx=1\r\n");
    TOptions O = FileDefaults();
    O.Mac = "new";
    O.Top = 3;
    O.Save();
    const std::vector<std::string> Expected = {
        "; kept", "[Other]", "Top=5", "Mac=other",
        // Keys already there keep their places; the others follow in write order.
        "[Main]", "Mac=new", "Extra=keep", "Top=3", "Pos=0", "Left=-1", "Width=-1", "Height=-1", "OnTop=0",
        "TopVis=1", "LeftVis=1", "TimeVis=1", "ColBkg=16777215", "ColIn=255", "ColOut=16711680", "DataFormat=0",
        "[Tail]", "x=1"};
    EXPECT_EQ(Lines(ReadBytes(IniPath)), Expected);
}

TEST_F(Settings, SaveThenLoadGivesBackEveryField)
{
    std::vector<TOptions> Cases;
    TOptions Low;
    Low.Left = Low.Top = Low.Width = Low.Height = INT_MIN;
    Low.ColBkg = Low.ColIn = Low.ColOut = 0x80000000;
    Low.DataFormat = 255;
    Cases.push_back(Low);
    TOptions High;
    High.Left = High.Top = High.Width = High.Height = INT_MAX;
    High.ColBkg = High.ColIn = High.ColOut = 0xFFFFFFFF;
    High.TimeVis = High.TopVis = High.LeftVis = High.Pos = High.OnTop = true;
    High.Mac = "FF-FF-FF-FF-FF-FF";
    Cases.push_back(High);
    Cases.push_back(TOptions()); // all zeros differ from the defaults, so they must come back too
    std::mt19937 Random(7);
    for (int I = 0; I < 50; ++I) {
        TOptions O;
        O.Left = static_cast<std::int32_t>(Random());
        O.Top = static_cast<std::int32_t>(Random());
        O.Width = static_cast<std::int32_t>(Random());
        O.Height = static_cast<std::int32_t>(Random());
        O.DataFormat = static_cast<std::uint8_t>(Random());
        O.ColBkg = Random(), O.ColIn = Random(), O.ColOut = Random();
        const unsigned Flags = Random();
        O.TimeVis = Flags & 1, O.TopVis = Flags & 2, O.LeftVis = Flags & 4, O.Pos = Flags & 8, O.OnTop = Flags & 16;
        char Mac[18];
        std::snprintf(Mac, sizeof Mac, "%02X-%02X-%02X-%02X-%02X-%02X", Random() & 255, Random() & 255,
                      Random() & 255, Random() & 255, Random() & 255, Random() & 255);
        O.Mac = (Flags & 32) ? Mac : "";
        Cases.push_back(O);
    }
    for (std::size_t I = 0; I < Cases.size(); ++I) {
        SCOPED_TRACE(Describe(Cases[I]));
        // Over the previous round's file, so every key is rewritten, not only added.
        Cases[I].Save();
        TOptions Back;
        Back.Load();
        EXPECT_EQ(Describe(Back), Describe(Cases[I]));
    }
}

TEST_F(Settings, SaveIntoAFolderThatDoesNotExistFails)
{
    IniPath = Folder + "missing\\Sorv.ini";
    ExpectWriteError(FileDefaults());
    EXPECT_FALSE(Exists(Folder + "missing"));
}

TEST_F(Settings, SaveIntoALockedFileFailsAndLeavesItAlone)
{
    const std::string Text = "[Other]\r\na=1\r\n[Main]\r\nTop=3\r\nMac=AA\r\n";
    WriteBytes(IniPath, Text);
    HANDLE Lock = CreateFileA(IniPath.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(Lock, INVALID_HANDLE_VALUE);
    TOptions O = FileDefaults();
    O.Mac = "BB";
    ExpectWriteError(O);
    CloseHandle(Lock);
    EXPECT_EQ(ReadBytes(IniPath), Text);
    // Nothing of the failed Save is left waiting to be written later.
    TOptions Back;
    Back.Load();
    EXPECT_EQ(Back.Mac, "AA");
    EXPECT_EQ(ReadBytes(IniPath), Text);
}

TEST_F(Settings, SaveIntoAReadOnlyFileFailsAndLeavesItAlone)
{
    const std::string Text = "[Other]\r\na=1\r\n[Main]\r\nTop=3\r\n";
    WriteBytes(IniPath, Text);
    ASSERT_TRUE(SetFileAttributesA(IniPath.c_str(), FILE_ATTRIBUTE_READONLY));
    HANDLE Probe = CreateFileA(IniPath.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                               OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (Probe != INVALID_HANDLE_VALUE) {
        CloseHandle(Probe);
        GTEST_SKIP() << "the read-only flag does not stop writers here (a wineserver with root's rights)";
    }
    ExpectWriteError(FileDefaults());
    EXPECT_EQ(ReadBytes(IniPath), Text);
}

TEST(SettingsFileName, ExtensionBecomesIni)
{
    struct Case {
        const char *Path;
        const char *Expected;
    };
    const Case Cases[] = {
        {"C:\\Apps\\Sorv.exe", "C:\\Apps\\Sorv.ini"},
        {"C:\\Apps\\Sorv", "C:\\Apps\\Sorv.ini"},
        {"C:\\Apps.v2\\Sorv", "C:\\Apps.v2\\Sorv.ini"},
        {"C:\\Apps\\Sorv.tar.exe", "C:\\Apps\\Sorv.tar.ini"},
        {"C:\\Apps\\.exe", "C:\\Apps\\.ini"},
        {"C:\\Apps\\Sorv.", "C:\\Apps\\Sorv.ini"},
        {"C:Sorv.exe", "C:Sorv.ini"},
        {"C:Sorv", "C:Sorv.ini"},
        {"/opt/app.d/Sorv", "/opt/app.d/Sorv.ini"},
        {"Sorv", "Sorv.ini"},
    };
    for (const Case &C : Cases) {
        SCOPED_TRACE(C.Path);
        EXPECT_EQ(IniNameFor(C.Path), C.Expected);
    }
}

TEST(SettingsFileName, DefaultsToTheExecutablesOwn)
{
    const std::string Name = OptionsFileName();
    ASSERT_GT(Name.size(), 3u);
    EXPECT_EQ(Name.substr(1, 2), ":\\");
    const std::string Tail = "\\settings_tests.ini";
    ASSERT_GT(Name.size(), Tail.size());
    EXPECT_EQ(CompareStringA(LOCALE_INVARIANT, NORM_IGNORECASE, Name.c_str() + Name.size() - Tail.size(), -1,
                             Tail.c_str(), -1),
              CSTR_EQUAL)
        << Name;
}

} // namespace
