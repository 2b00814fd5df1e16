/*
 * Checks the text forms of hardware and IPv4 addresses, and the copying of the interface and
 * address tables into arrays, against tables kept in the fake namespace. A table test fills the
 * fake rows, sets the results its script is to give, runs one fetch, and then looks at the array
 * and at the calls the script counted. A fetch asks twice, first for the size and then for the
 * table, and a failure at either step must leave the caller's array alone.
 */
#include "stats/IPHelper.h"

#include "FakeTables.h"

#include <gtest/gtest.h>

namespace {

TEST(FormatMacAddress, Texts) {
    struct Case {
        std::vector<BYTE> Bytes;
        // Given apart from Bytes so that the two can disagree: length 0 over eight 0xFF bytes
        // still gives six zero pairs, so the bytes are not read then.
        DWORD Length;
        const char* Text;
    } cases[] = {
        {{0x02, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E}, 6, "02-1A-2B-3C-4D-5E"},
        {{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, 0, "00-00-00-00-00-00"},
        {{0x0A}, 1, "0A"},
        {{0xab, 0xcd}, 2, "AB-CD"},
        {{0, 1, 2, 3, 4, 5, 6, 0xF7}, 8, "00-01-02-03-04-05-06-F7"},
        // A length past the field reads no further than its 8 bytes.
        {{1, 2, 3, 4, 5, 6, 7, 8}, 200, "01-02-03-04-05-06-07-08"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        // Filled with zeros to its full size, so a case with fewer bytes than the field has
        // defined values behind them.
        BYTE field[MAXLEN_PHYSADDR] = {};
        std::copy(c.Bytes.begin(), c.Bytes.end(), field);
        EXPECT_EQ(FormatMacAddress(field, c.Length), c.Text);
    }
}

TEST(FormatIPAddress, FifteenCharacters) {
    struct Case {
        // Each part is padded on the left with spaces to three characters, and three dots join
        // them: 4 * 3 + 3 = 15.
        BYTE A, B, C, D;
        const char* Text;
    } cases[] = {
        {10, 0, 0, 1, " 10.  0.  0.  1"},        {192, 168, 1, 20, "192.168.  1. 20"}, {0, 0, 0, 0, "  0.  0.  0.  0"},
        {255, 255, 255, 255, "255.255.255.255"}, {127, 0, 0, 1, "127.  0.  0.  1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        const std::string text = FormatIPAddress(fake::AddrRow(0, c.A, c.B, c.C, c.D).dwAddr);
        EXPECT_EQ(text, c.Text);
        EXPECT_EQ(text.size(), 15u);
    }
}

class TableFetch : public ::testing::Test {
protected:
    fake::Tables Tables;
    // A row that a failed fetch must leave in place.
    TMIBIfArray Stale{fake::IfRow(99, "stale")};
};

TEST_F(TableFetch, CopiesEveryRowInOrderUnsorted) {
    // The indexes 3, 1, 2 are out of order on purpose, since a sorted result would read 1, 2, 3.
    fake::IfRows = {fake::IfRow(3, "a"), fake::IfRow(1, "b"), fake::IfRow(2, "c")};
    TMIBIfArray rows;
    GetIfTableArray(rows);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].dwIndex, 3u);
    EXPECT_EQ(rows[1].dwIndex, 1u);
    EXPECT_EQ(rows[2].dwIndex, 2u);
    EXPECT_EQ(std::memcmp(&rows[1], &fake::IfRows[1], sizeof(MIB_IFROW)), 0);
    EXPECT_EQ(fake::IfScript.LastOrder, FALSE);
    EXPECT_EQ(fake::IfScript.SizeCalls, 1);
    EXPECT_EQ(fake::IfScript.TableCalls, 1);
}

TEST_F(TableFetch, ArrayWithRowsHoldsExactlyTheNewTable) {
    fake::IfRows = {fake::IfRow(1), fake::IfRow(2)};
    // More old rows than new ones: appending would give five, and overwriting in place would leave
    // three.
    TMIBIfArray rows{fake::IfRow(7), fake::IfRow(8), fake::IfRow(9)};
    GetIfTableArray(rows);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].dwIndex, 1u);
    EXPECT_EQ(rows[1].dwIndex, 2u);
}

TEST_F(TableFetch, FailuresLeaveTheArrayAsItWas) {
    struct Case {
        const char* Name;
        DWORD First;
        DWORD Second;
        // One row's size plays a table that outgrew its buffer, a failure even though Second is
        // NO_ERROR.
        ULONG Shrink;
        size_t Rows;
        int TableCalls;
    } cases[] = {
        {"first call succeeds", NO_ERROR, NO_ERROR, 0, 2, 0},
        {"first call not supported", ERROR_NOT_SUPPORTED, NO_ERROR, 0, 2, 0},
        {"second call fails", ERROR_INSUFFICIENT_BUFFER, ERROR_NOT_SUPPORTED, 0, 2, 1},
        {"table grew between the calls", ERROR_INSUFFICIENT_BUFFER, NO_ERROR, sizeof(MIB_IFROW), 2, 1},
        {"zero rows", ERROR_INSUFFICIENT_BUFFER, NO_ERROR, 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The call counts are checked for each case, so they must start from zero again.
        fake::IfScript = {};
        fake::IfScript.FirstResult = c.First;
        fake::IfScript.SecondResult = c.Second;
        fake::IfScript.ShrinkSize = c.Shrink;
        fake::IfRows.assign(c.Rows, fake::IfRow(5));
        TMIBIfArray rows = Stale;
        GetIfTableArray(rows);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].dwIndex, 99u);
        EXPECT_EQ(fake::IfScript.SizeCalls, 1);
        EXPECT_EQ(fake::IfScript.TableCalls, c.TableCalls);  // no retry
    }
}

TEST_F(TableFetch, AddressTableIsAskedSortedAndKeepsEveryRow) {
    // Two addresses share index 4, and both must come through as rows of their own.
    fake::AddrRows = {fake::AddrRow(4, 10, 0, 0, 1), fake::AddrRow(4, 10, 0, 0, 2), fake::AddrRow(1, 127, 0, 0, 1)};
    TMibIPAddrArray rows;
    GetIpAddrTableArray(rows);
    EXPECT_EQ(fake::AddrScript.LastOrder, TRUE);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].dwAddr, fake::AddrRows[0].dwAddr);
    EXPECT_EQ(rows[1].dwAddr, fake::AddrRows[1].dwAddr);
    EXPECT_EQ(rows[2].dwIndex, 1u);

    fake::AddrScript.SecondResult = ERROR_NOT_SUPPORTED;
    TMibIPAddrArray kept{fake::AddrRow(9, 1, 2, 3, 4)};
    GetIpAddrTableArray(kept);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].dwIndex, 9u);
}

}  // namespace
