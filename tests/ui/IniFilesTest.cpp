/*
 * Checks how typed values pass between an ini file and its reader, using files in temporary
 * folders. Reading is tested on a file whose bytes the test writes itself, writing by comparing
 * the bytes on disk, and failure by a path whose folder does not exist.
 */
#include "ui/base/IniFiles.h"

#include "tests/support/Files.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <climits>
#include <iterator>
#include <string>

namespace {

class IniFiles : public ::testing::Test {
protected:
    // Declared before Folder, since members are initialised in this order and Folder copies its
    // path.
    TTempFolder Temp;
    const std::string Folder = Temp.Path;
};

// Built by appending: GCC 12 warns falsely (-Wrestrict) on "K" + std::to_string(I).
std::string Key(std::size_t I) {
    std::string name = "K";
    return name.append(std::to_string(I));
}

TEST_F(IniFiles, ReadIntegerTakesDecimalAndHexOnly) {
    // Differs from each number parsed below, so a fallback cannot be mistaken for a value that was
    // read.
    const std::int32_t fallback = 4242;
    struct Case {
        const char* Text;
        std::int32_t Expected;
    };
    // Decimal text must fit the signed range, but hex may fill all 32 bits, taken as a bit
    // pattern: $80000000 gives INT_MIN and $FFFFFFFF gives -1, while $100000000 needs a 33rd bit
    // and falls back.
    const Case cases[] = {
        {"0", 0},
        {"+7", 7},
        {"-0", 0},
        {"007", 7},
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
        {"2147483648", fallback},
        {"-2147483649", fallback},
        {"99999999999999999999", fallback},
        {"$7fffffff", INT_MAX},
        {"$80000000", INT_MIN},
        {"$FFFFFFFF", -1},
        {"0XAbC", 0xABC},
        {"0x0000000000ff", 255},
        {"$100000000", fallback},
        {"0x1FFFFFFFF", fallback},
        {"", fallback},
        {"$", fallback},
        {"0x", fallback},
        {"-", fallback},
        {"+", fallback},
        {"1 2", fallback},
        {"12abc", fallback},
        {"1e3", fallback},
        {"$G", fallback},
        {"-$10", fallback},
        {"0x-1", fallback},
        {"x10", fallback},
        {"  42  ", 42},  // Windows trims the blanks around a value
    };
    std::string text = "[S]\r\n";
    for (std::size_t i = 0; i < std::size(cases); ++i)
        text.append(Key(i)).append("=").append(cases[i].Text).append("\r\n");
    WriteBytes(Folder + "a.ini", text);
    TIniFile ini(Folder + "a.ini");
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(::testing::Message() << '"' << cases[i].Text << '"');
        EXPECT_EQ(ini.ReadInteger("S", Key(i), fallback), cases[i].Expected);
    }
    EXPECT_EQ(ini.ReadInteger("S", "Missing", fallback), fallback);
    // K0 does exist in section S, so only the missing section can cause this fallback.
    EXPECT_EQ(ini.ReadInteger("Missing", "K0", fallback), fallback);
}

TEST_F(IniFiles, InAFolderOutsideTheCodePageTheFileIsStillAnsi) {
    TTempFolder foreign(ForeignName);
    const std::string name = foreign.Path + "a.ini";
    TIniFile(name).WriteString("S", "K", "caf\xE9");
    // The byte E9 must reach the disk unchanged; as UTF-8 the letter would take two bytes.
    EXPECT_EQ(ReadBytes(name), "[S]\r\nK=caf\xE9\r\n");
    EXPECT_EQ(TIniFile(name).ReadString("S", "K", ""), "caf\xE9");
}

TEST_F(IniFiles, FailedWriteNamesTheFile) {
    const std::string name = Folder + "missing\\x.ini";
    TIniFile ini(name);
    const std::string expected = "Unable to write to " + name;
    try {
        ini.WriteString("S", "K", "v");
        ADD_FAILURE() << "WriteString did not throw";
    } catch (const EIniFileException& e) {
        EXPECT_EQ(e.what(), expected);
    }
    try {
        ini.WriteInteger("S", "K", 1);
        ADD_FAILURE() << "WriteInteger did not throw";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(e.what(), expected);
    }
    EXPECT_THROW(ini.WriteBool("S", "K", true), EIniFileException);
    // A failed write must not create the folder either.
    EXPECT_EQ(GetFileAttributesA((Folder + "missing").c_str()), INVALID_FILE_ATTRIBUTES);
}

}  // namespace
