/*
 * Checks how TOptions is read from and written to an INI file, using real files in a temporary
 * folder. The Settings fixture points the global OptionsFileName at IniPath, so a test chooses the
 * file for the next Load or Save by assigning IniPath first. Load tests are tables of file text
 * and expected field changes, run through CheckLoads; save tests compare the file's contents or
 * load them back. Whole option sets are compared as Describe text, so a field left out there goes
 * unchecked. The last two tests do without the fixture and cover how the file's name is found.
 */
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

// Also true for a folder, which the test with a missing folder relies on.
bool Exists(const std::string& Path) {
    return GetFileAttributesA(Path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// The file's lines without line ends and without blank lines, which Windows may or may not keep.
std::vector<std::string> Lines(const std::string& Text) {
    std::vector<std::string> result;
    std::istringstream in(Text);
    for (std::string line; std::getline(in, line);) {
        // getline splits at \n only, so the \r of a Windows line end is still there: "Top=5\r\n"
        // arrives as "Top=5\r".
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.empty())
            result.push_back(line);
    }
    return result;
}

// Every field in declaration order, so that a mismatch shows which one.
std::string Describe(const TOptions& O) {
    std::ostringstream s;
    // DataFormat is cast because a byte-sized integer would stream as a character, and 0 or 1
    // would not be readable in a failure message.
    s << "Mac=" << O.Mac << " Left=" << O.Left << " Top=" << O.Top << " Width=" << O.Width << " Height=" << O.Height
      << " DataFormat=" << int(O.DataFormat) << " ColBkg=" << O.ColBkg << " ColIn=" << O.ColIn << " ColOut=" << O.ColOut
      << " TimeVis=" << O.TimeVis << " TopVis=" << O.TopVis << " LeftVis=" << O.LeftVis << " Pos=" << O.Pos
      << " OnTop=" << O.OnTop;
    return s.str();
}

// What Load gives for a file without the section.
TOptions FileDefaults() {
    // Mac, DataFormat, Pos and OnTop are not set here because their defaults in a file equal those
    // of a new TOptions: empty, 0 and false. The fields below differ from a new object, which
    // holds zeros.
    TOptions o;
    o.Left = o.Top = o.Width = o.Height = -1;
    o.ColBkg = 16777215;
    o.ColIn = 255;
    o.ColOut = 16711680;
    o.TimeVis = o.TopVis = o.LeftVis = true;
    return o;
}

class Settings : public ::testing::Test {
protected:
    void SetUp() override {
        IniPath = Folder + "Sorv.ini";
        SavedName = OptionsFileName;
        // IniPath is read at each call, so assigning it later redirects the next Load or Save. The
        // lambda holds this, so TearDown has to put the saved function back before the fixture is
        // destroyed.
        OptionsFileName = [this] { return IniPath; };
    }
    void TearDown() override { OptionsFileName = SavedName; }

    // Save must fail with the INI error naming the file.
    void ExpectWriteError(const TOptions& O) {
        // Only EIniFileException is caught; an exception of another type leaves the helper and
        // fails the test by itself.
        try {
            O.Save();
            ADD_FAILURE() << "Save did not fail";
        } catch (const EIniFileException& e) {
            EXPECT_EQ(std::string(e.what()), "Unable to write to " + IniPath);
        }
    }

    // Must stay declared before Folder, which is initialised from Temp.Path; members are built in
    // declaration order.
    TTempFolder Temp;
    const std::string Folder = Temp.Path;
    std::string IniPath;
    std::function<std::string()> SavedName;
};

// One row of a load table. An Ini of "" means that the file exists and is empty, which is a
// different case from no value; a null Expect means that Load must give exactly FileDefaults.
struct LoadCase {
    std::string Name;
    std::optional<std::string> Ini;         // no value: there is no file
    std::function<void(TOptions&)> Expect;  // the changes from FileDefaults
};

// IniPath has to be the fixture's own member, taken by reference: OptionsFileName reads that
// member, so changing a copy would leave Load on another file. Each row gets a file named after
// its position, so no row sees the text of an earlier one.
void CheckLoads(const std::vector<LoadCase>& Cases, const std::string& Folder, std::string& IniPath) {
    for (std::size_t i = 0; i < Cases.size(); ++i) {
        const LoadCase& c = Cases[i];
        SCOPED_TRACE(c.Name);
        IniPath = Folder + std::to_string(i) + ".ini";
        if (c.Ini)
            WriteBytes(IniPath, *c.Ini);
        TOptions expected = FileDefaults();
        // Calling an empty std::function throws, so rows with nullptr skip this step.
        if (c.Expect)
            c.Expect(expected);
        // Start from values that no row expects, so every field has to be set by Load.
        TOptions o;
        o.Mac = "stale";
        o.Left = o.Top = o.Width = o.Height = 12345;
        o.DataFormat = 77;
        o.ColBkg = o.ColIn = o.ColOut = 12345;
        o.Pos = o.OnTop = true;
        o.TimeVis = o.TopVis = o.LeftVis = false;
        o.Load();
        EXPECT_EQ(Describe(o), Describe(expected));
        if (!c.Ini) {
            EXPECT_FALSE(Exists(IniPath)) << "Load created the file";
        }
    }
}

// Values that cannot be used fall back to the key's default instead of being cut to fit.
// TimeVis=4294967296 shows the difference: its low 32 bits are zero and would give false, yet the
// expected value is the default, true. DataFormat is the exception and keeps the low byte, so 256
// gives 0, 257 gives 1 and -1 gives 255.
TEST_F(Settings, LoadTakesEachKeyOrItsDefault) {
    // Decimal numbers must fit a signed 32-bit integer, while hex is taken as a 32-bit pattern, so
    // $80000000 is INT_MIN for Top. Leading zeros do not count towards the 32 bits: 0X0000000000aB
    // is 0xAB. For booleans a number other than zero is true, and an empty value leaves the
    // default, which is why LeftVis stays true.
    const std::vector<LoadCase> cases = {
        {"no file", std::nullopt, nullptr},
        {"empty file", "", nullptr},
        {"empty section", "[Main]\r\n", nullptr},
        {"every key",
         "[Main]\r\nPos=1\r\nTop=10\r\nLeft=20\r\nWidth=300\r\nHeight=400\r\nOnTop=1\r\nTopVis=0\r\n"
         "LeftVis=0\r\nTimeVis=0\r\nDataFormat=1\r\nColBkg=1\r\nColIn=2\r\nColOut=3\r\n"
         "Mac=00-1A-2B-3C-4D-5E\r\n",
         [](TOptions& O) {
             O.Pos = O.OnTop = true;
             O.Top = 10, O.Left = 20, O.Width = 300, O.Height = 400;
             O.TopVis = O.LeftVis = O.TimeVis = false;
             O.DataFormat = 1;
             O.ColBkg = 1, O.ColIn = 2, O.ColOut = 3;
             O.Mac = "00-1A-2B-3C-4D-5E";
         }},
        {"DataFormat 256", "[Main]\r\nDataFormat=256\r\n", nullptr},
        {"DataFormat 257", "[Main]\r\nDataFormat=257\r\n", [](TOptions& O) { O.DataFormat = 1; }},
        {"DataFormat -1", "[Main]\r\nDataFormat=-1\r\n", [](TOptions& O) { O.DataFormat = 255; }},
        {"hex after $ and 0x", "[Main]\r\nColIn=$00FF00\r\nColOut=0xFF\r\nColBkg=0X0000000000aB\r\n",
         [](TOptions& O) { O.ColIn = 65280, O.ColOut = 255, O.ColBkg = 0xAB; }},
        {"hex as the 32-bit pattern", "[Main]\r\nTop=$80000000\r\nColIn=$FFFFFFFF\r\n",
         [](TOptions& O) { O.Top = INT_MIN, O.ColIn = 0xFFFFFFFF; }},
        {"hex beyond 32 bits", "[Main]\r\nColBkg=$100000000\r\nColIn=0x1FFFFFFFF\r\nTop=$FFFFFFFFFFFFFFFF\r\n",
         nullptr},
        {"words", "[Main]\r\nColIn=red\r\nOnTop=yes\r\nLeftVis=no\r\nTop=12px\r\nDataFormat=Bits\r\n", nullptr},
        {"signed 32-bit range", "[Main]\r\nTop=-2147483648\r\nLeft=2147483647\r\nWidth=+5\r\n",
         [](TOptions& O) { O.Top = INT_MIN, O.Left = INT_MAX, O.Width = 5; }},
        {"above 2147483647",
         "[Main]\r\nColIn=2147483648\r\nColBkg=4294967295\r\nLeft=-2147483649\r\nTimeVis=4294967296\r\n"
         "Pos=99999999999\r\n",
         nullptr},
        {"booleans", "[Main]\r\nOnTop=2\r\nPos=-1\r\nTopVis=0\r\nLeftVis=\r\nTimeVis=$0\r\n",
         [](TOptions& O) { O.OnTop = O.Pos = true, O.TopVis = O.TimeVis = false; }},
        {"empty values", "[Main]\r\nTop=\r\nColIn=\r\nDataFormat=\r\nMac=\r\n", nullptr},
    };
    CheckLoads(cases, Folder, IniPath);
}

TEST_F(Settings, LoadSurvivesBadFiles) {
    // The fixed seed gives the same bytes on every run, so a failure can be repeated.
    std::mt19937 random(3);
    std::string binary;
    for (int i = 0; i < 4096; ++i)
        binary += static_cast<char>(random());
    const std::string longText(100000, 'x');
    // Texts with zero bytes are built with an explicit length, since the constructor would
    // otherwise stop at the first zero. That count must follow any change of the text: 8 bytes for
    // the header, 14 for the line with the zero and 7 for Mac make 29. The rows also pin that a
    // value is cut at 2047 characters, that the first of several equal keys wins, that blanks
    // around keys and values are dropped but inner ones kept, and that a lone \r ends a line.
    const std::vector<LoadCase> cases = {
        {"binary bytes only", binary, nullptr},
        {"binary bytes after a UTF-16 mark", "\xFF\xFE" + binary, nullptr},
        {"binary bytes between keys",
         "[Main]\r\nTop=5\r\n" + std::string("\x00\x01\xFF\xFE\x1A\x00zz=\x00", 10) + "\r\nLeft=7\r\n",
         [](TOptions& O) { O.Top = 5, O.Left = 7; }},
        // The zero byte ends the value, and the rest of its line is lost.
        {"zero byte inside a line", std::string("[Main]\r\nTop=5\0Left=7\r\nMac=q\r\n", 29),
         [](TOptions& O) { O.Top = 5, O.Mac = "q"; }},
        {"value of 100000 characters", "[Main]\r\nMac=" + longText + "\r\nTop=1\r\n",
         [](TOptions& O) { O.Mac = std::string(2047, 'x'), O.Top = 1; }},
        {"number of 100000 digits", "[Main]\r\nTop=" + std::string(100000, '9') + "\r\nLeft=2\r\n",
         [](TOptions& O) { O.Left = 2; }},
        {"junk line of 100000 characters", "[Main]\r\nTop=1\r\n" + longText + "\r\nLeft=2\r\n",
         [](TOptions& O) { O.Top = 1, O.Left = 2; }},
        {"key of 100000 characters", "[Main]\r\nTop=1\r\n" + longText + "=v\r\nLeft=2\r\n",
         [](TOptions& O) { O.Top = 1, O.Left = 2; }},
        {"section of 100000 characters", "[" + longText + "]\r\nTop=1\r\n[Main]\r\nLeft=2\r\n",
         [](TOptions& O) { O.Left = 2; }},
        {"missing section", "Top=4\r\n[Other]\r\nLeft=5\r\n[Mainly]\r\nWidth=6\r\n", nullptr},
        {"duplicate keys", "[Main]\r\nTop=1\r\nTop=2\r\nMac=a\r\nMac=b\r\n",
         [](TOptions& O) { O.Top = 1, O.Mac = "a"; }},
        // Only the first "Main" counts.
        {"duplicate sections", "[Main]\r\nTop=1\r\n[Other]\r\nx=1\r\n[Main]\r\nTop=2\r\nLeft=3\r\n",
         [](TOptions& O) { O.Top = 1; }},
        {"values with blanks",
         "[Main]\r\n  Top  =  12  \r\nLeft=1 2\r\n\tWidth\t=\t7\t\r\nHeight=- 3\r\nMac= 00 1A \r\n",
         [](TOptions& O) { O.Top = 12, O.Width = 7, O.Mac = "00 1A"; }},
        {"bare line ends", "[Main]\nTop=4\rLeft=5\n", [](TOptions& O) { O.Top = 4, O.Left = 5; }},
    };
    CheckLoads(cases, Folder, IniPath);
}

TEST_F(Settings, LoadReadsAReadOnlyFileInAReadOnlyFolder) {
    const std::string inner = Folder + "locked\\";
    ASSERT_TRUE(CreateDirectoryA(inner.c_str(), nullptr));
    IniPath = inner + "Sorv.ini";
    WriteBytes(IniPath, "[Main]\r\nTop=8\r\nMac=AA\r\n");
    // Set only after the text is written, because Windows refuses to open a read-only file for
    // writing.
    ASSERT_TRUE(SetFileAttributesA(IniPath.c_str(), FILE_ATTRIBUTE_READONLY));
    ASSERT_TRUE(SetFileAttributesA(inner.c_str(), FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY));
    // A new TOptions holds zeros, so the -1 positions and the colours in the comparison can only
    // come from Load.
    TOptions o;
    o.Load();
    TOptions expected = FileDefaults();
    expected.Top = 8;
    expected.Mac = "AA";
    EXPECT_EQ(Describe(o), Describe(expected));
}

TEST_F(Settings, SaveIntoNoFileWritesTheKeysInWriteOrder) {
    // Saved without a Load, so the file receives the zeros of a new object and not the defaults
    // that Load would use.
    TOptions fresh;
    TOptions set;
    set.Pos = true, set.Top = -1, set.Left = 2, set.Width = 640, set.Height = 480;
    set.OnTop = true, set.TopVis = false, set.LeftVis = true, set.TimeVis = true;
    // Colours are written as signed decimals: 0x80000000 becomes -2147483648 and 0xFFFFFFFF
    // becomes -1. Load drops decimals above 2147483647, so the unsigned form would not come back.
    set.ColBkg = 16777215, set.ColIn = 0x80000000, set.ColOut = 0xFFFFFFFF;
    set.Mac = "00-1A-2B-3C-4D-5E", set.DataFormat = 255;
    struct Case {
        const char* Name;
        const TOptions& Options;
        std::vector<std::string> Expected;
    };
    const Case cases[] = {
        {"never loaded",
         fresh,
         {"[Main]", "Pos=0", "Top=0", "Left=0", "Width=0", "Height=0", "OnTop=0", "TopVis=0", "LeftVis=0", "TimeVis=0",
          "ColBkg=0", "ColIn=0", "ColOut=0", "Mac=", "DataFormat=0"}},
        {"set",
         set,
         {"[Main]", "Pos=1", "Top=-1", "Left=2", "Width=640", "Height=480", "OnTop=1", "TopVis=0", "LeftVis=1",
          "TimeVis=1", "ColBkg=16777215", "ColIn=-2147483648", "ColOut=-1", "Mac=00-1A-2B-3C-4D-5E", "DataFormat=255"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        IniPath = Folder + c.Name + ".ini";
        c.Options.Save();
        EXPECT_EQ(Lines(ReadBytes(IniPath)), c.Expected);
    }
}

TEST_F(Settings, SaveKeepsTheRestOfTheFile) {
    // Top and Mac also stand in [Other], where Save must not touch them. In [Main] they are in the
    // reverse of write order with an unknown key between them, so the result shows that they are
    // replaced in place. The other twelve keys must land before [Tail], not at the end of the
    // file.
    WriteBytes(IniPath, "; kept\r\n[Other]\r\nTop=5\r\nMac=other\r\n[Main]\r\nMac=old\r\nExtra=keep\r\n"
                        "Top=7\r\n[Tail]\r\nx=1\r\n");
    TOptions o = FileDefaults();
    o.Mac = "new";
    o.Top = 3;
    o.Save();
    const std::vector<std::string> expected = {
        "; kept", "[Other]", "Top=5", "Mac=other",
        // Keys already there keep their places; the others follow in write order.
        "[Main]", "Mac=new", "Extra=keep", "Top=3", "Pos=0", "Left=-1", "Width=-1", "Height=-1", "OnTop=0", "TopVis=1",
        "LeftVis=1", "TimeVis=1", "ColBkg=16777215", "ColIn=255", "ColOut=16711680", "DataFormat=0", "[Tail]", "x=1"};
    EXPECT_EQ(Lines(ReadBytes(IniPath)), expected);
}

// Compares through Describe after a Save and a Load into a new object, with both ends of the
// 32-bit range, all zeros and fifty random sets.
TEST_F(Settings, SaveThenLoadGivesBackEveryField) {
    std::vector<TOptions> cases;
    TOptions low;
    low.Left = low.Top = low.Width = low.Height = INT_MIN;
    low.ColBkg = low.ColIn = low.ColOut = 0x80000000;
    low.DataFormat = 255;
    cases.push_back(low);
    TOptions high;
    high.Left = high.Top = high.Width = high.Height = INT_MAX;
    high.ColBkg = high.ColIn = high.ColOut = 0xFFFFFFFF;
    high.TimeVis = high.TopVis = high.LeftVis = high.Pos = high.OnTop = true;
    high.Mac = "FF-FF-FF-FF-FF-FF";
    cases.push_back(high);
    cases.push_back(TOptions());  // all zeros differ from the defaults, so they must come back too
    std::mt19937 random(7);
    for (int i = 0; i < 50; ++i) {
        TOptions o;
        // The cast turns the upper half of the generator's 32-bit range into negative numbers, so
        // both signs are covered.
        o.Left = static_cast<std::int32_t>(random());
        o.Top = static_cast<std::int32_t>(random());
        o.Width = static_cast<std::int32_t>(random());
        o.Height = static_cast<std::int32_t>(random());
        o.DataFormat = static_cast<std::uint8_t>(random());
        o.ColBkg = random(), o.ColIn = random(), o.ColOut = random();
        // One draw supplies six choices, one per bit. With flags 37, which is 32 + 4 + 1, TimeVis
        // and LeftVis are true, the other three are false, and Mac is filled.
        const unsigned flags = random();
        o.TimeVis = flags & 1, o.TopVis = flags & 2, o.LeftVis = flags & 4, o.Pos = flags & 8, o.OnTop = flags & 16;
        // Six pairs of digits, five dashes and the ending zero make 18.
        char mac[18];
        std::snprintf(mac, sizeof mac, "%02X-%02X-%02X-%02X-%02X-%02X", random() & 255, random() & 255, random() & 255,
                      random() & 255, random() & 255, random() & 255);
        o.Mac = (flags & 32) ? mac : "";
        cases.push_back(o);
    }
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // Prints the full option set on a failure, so a random round can be rebuilt by hand.
        SCOPED_TRACE(Describe(cases[i]));
        // Over the previous round's file, so every key is rewritten, not only added.
        cases[i].Save();
        TOptions back;
        back.Load();
        EXPECT_EQ(Describe(back), Describe(cases[i]));
    }
}

TEST_F(Settings, SaveIntoAFolderThatDoesNotExistFails) {
    IniPath = Folder + "missing\\Sorv.ini";
    ExpectWriteError(FileDefaults());
    // Save must not create the folder on its way to failing.
    EXPECT_FALSE(Exists(Folder + "missing"));
}

TEST_F(Settings, SaveIntoALockedFileFailsAndLeavesItAlone) {
    const std::string text = "[Other]\r\na=1\r\n[Main]\r\nTop=3\r\nMac=AA\r\n";
    WriteBytes(IniPath, text);
    // Sharing only reads makes other opens for writing fail for as long as this handle is open,
    // while the file can still be read.
    HANDLE lock = CreateFileA(IniPath.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(lock, INVALID_HANDLE_VALUE);
    TOptions o = FileDefaults();
    o.Mac = "BB";
    ExpectWriteError(o);
    // Released before the checks below, so that a write held back by the lock would now be able to
    // reach the file and be noticed.
    CloseHandle(lock);
    EXPECT_EQ(ReadBytes(IniPath), text);
    // Nothing of the failed Save is left waiting to be written later.
    TOptions back;
    back.Load();
    EXPECT_EQ(back.Mac, "AA");
    EXPECT_EQ(ReadBytes(IniPath), text);
}

TEST_F(Settings, SaveIntoAReadOnlyFileFailsAndLeavesItAlone) {
    const std::string text = "[Other]\r\na=1\r\n[Main]\r\nTop=3\r\n";
    WriteBytes(IniPath, text);
    ASSERT_TRUE(SetFileAttributesA(IniPath.c_str(), FILE_ATTRIBUTE_READONLY));
    // Finds out whether the flag really stops a writer. Where it does not, Save would succeed and
    // the test would fail for a reason outside Save. OPEN_EXISTING leaves the contents as they
    // are.
    HANDLE probe = CreateFileA(IniPath.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                               OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (probe != INVALID_HANDLE_VALUE) {
        // Must come before the skip, which returns from the test at once.
        CloseHandle(probe);
        GTEST_SKIP() << "the read-only flag does not stop writers here (a wineserver with root's rights)";
    }
    ExpectWriteError(FileDefaults());
    EXPECT_EQ(ReadBytes(IniPath), text);
}

// Only a dot in the last part of the path starts an extension, and only the last such dot:
// Sorv.tar.exe becomes Sorv.tar.ini, while the dot in Apps.v2 is left alone. A name without a dot
// gets .ini appended, and a name that is nothing but an extension has it replaced.
TEST(SettingsFileName, ExtensionBecomesIni) {
    struct Case {
        const char* Path;
        const char* Expected;
    };
    const Case cases[] = {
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
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Path);
        EXPECT_EQ(IniNameFor(c.Path), c.Expected);
    }
}

// Runs without the fixture, so OptionsFileName is still the program's own function. The expected
// ending requires the test executable to be named settings_tests.
TEST(SettingsFileName, DefaultsToTheExecutablesOwn) {
    const std::string name = OptionsFileName();
    ASSERT_GT(name.size(), 3u);
    EXPECT_EQ(name.substr(1, 2), ":\\");
    const std::string tail = "\\settings_tests.ini";
    // Keeps the subtraction below from wrapping around, which would move the pointer outside the
    // string.
    ASSERT_GT(name.size(), tail.size());
    // Case is ignored because Windows file names do not depend on it. The function returns 0 on an
    // error, which differs from CSTR_EQUAL, so an error fails the test too.
    EXPECT_EQ(CompareStringA(LOCALE_INVARIANT, NORM_IGNORECASE, name.c_str() + name.size() - tail.size(), -1,
                             tail.c_str(), -1),
              CSTR_EQUAL)
        << name;
}

}  // namespace
