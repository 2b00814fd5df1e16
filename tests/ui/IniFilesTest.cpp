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
    TTempFolder Temp;
    const std::string Folder = Temp.Path;
};

// Built by appending: GCC 12 warns falsely (-Wrestrict) on "K" + std::to_string(I).
std::string Key(std::size_t I)
{
    std::string Name = "K";
    return Name.append(std::to_string(I));
}

TEST_F(IniFiles, ReadIntegerTakesDecimalAndHexOnly)
{
    const std::int32_t Default = 4242;
    struct Case {
        const char *Text;
        std::int32_t Expected;
    };
    const Case Cases[] = {
        {"0", 0},
        {"+7", 7},
        {"-0", 0},
        {"007", 7},
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
        {"2147483648", Default},
        {"-2147483649", Default},
        {"99999999999999999999", Default},
        {"$7fffffff", INT_MAX},
        {"$80000000", INT_MIN},
        {"$FFFFFFFF", -1},
        {"0XAbC", 0xABC},
        {"0x0000000000ff", 255},
        {"$100000000", Default},
        {"0x1FFFFFFFF", Default},
        {"", Default},
        {"$", Default},
        {"0x", Default},
        {"-", Default},
        {"+", Default},
        {"1 2", Default},
        {"12abc", Default},
        {"1e3", Default},
        {"$G", Default},
        {"-$10", Default},
        {"0x-1", Default},
        {"x10", Default},
        {"  42  ", 42}, // Windows trims the blanks around a value
    };
    std::string Text = "[S]\r\n";
    for (std::size_t I = 0; I < std::size(Cases); ++I)
        Text.append(Key(I)).append("=").append(Cases[I].Text).append("\r\n");
    WriteBytes(Folder + "a.ini", Text);
    TIniFile Ini(Folder + "a.ini");
    for (std::size_t I = 0; I < std::size(Cases); ++I) {
        SCOPED_TRACE(::testing::Message() << '"' << Cases[I].Text << '"');
        EXPECT_EQ(Ini.ReadInteger("S", Key(I), Default), Cases[I].Expected);
    }
    EXPECT_EQ(Ini.ReadInteger("S", "Missing", Default), Default);
    EXPECT_EQ(Ini.ReadInteger("Missing", "K0", Default), Default);
}

TEST_F(IniFiles, InAFolderOutsideTheCodePageTheFileIsStillAnsi)
{
    TTempFolder Foreign(ForeignName);
    const std::string Name = Foreign.Path + "a.ini";
    TIniFile(Name).WriteString("S", "K", "caf\xE9");
    EXPECT_EQ(ReadBytes(Name), "[S]\r\nK=caf\xE9\r\n");
    EXPECT_EQ(TIniFile(Name).ReadString("S", "K", ""), "caf\xE9");
}

TEST_F(IniFiles, FailedWriteNamesTheFile)
{
    const std::string Name = Folder + "missing\\x.ini";
    TIniFile Ini(Name);
    const std::string Expected = "Unable to write to " + Name;
    try {
        Ini.WriteString("S", "K", "v");
        ADD_FAILURE() << "WriteString did not throw";
    } catch (const EIniFileException &E) {
        EXPECT_EQ(E.what(), Expected);
    }
    try {
        Ini.WriteInteger("S", "K", 1);
        ADD_FAILURE() << "WriteInteger did not throw";
    } catch (const std::runtime_error &E) {
        EXPECT_EQ(E.what(), Expected);
    }
    EXPECT_THROW(Ini.WriteBool("S", "K", true), EIniFileException);
    EXPECT_EQ(GetFileAttributesA((Folder + "missing").c_str()), INVALID_FILE_ATTRIBUTES);
}

} // namespace
