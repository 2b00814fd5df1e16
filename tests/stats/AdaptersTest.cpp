/*
 * Checks how TAdapters builds, updates and searches its TTraffic entries from a scripted interface
 * table instead of the machine's own. A test fills fake::IfRows, creates the list, then changes
 * the rows and calls Refresh or Fill. The octet counters in the rows are running totals, so the
 * expected deltas are differences between two readings. Refresh keeps entries and their places,
 * while Fill replaces the list.
 */
#include "stats/TrafficUnit.h"

#include "FakeTables.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Holding the fakes as a member installs them before the test body creates a TAdapters, whose
// constructor already reads the table. They also start each test with empty rows and a fresh
// script.
class Adapters : public ::testing::Test {
protected:
    fake::Tables Tables;
};

std::vector<BYTE> Mac(BYTE Last) {
    return {0x02, 0, 0, 0, 0, Last};
}

TEST_F(Adapters, CreationListsTheTableInOrder) {
    fake::IfRows = {fake::IfRow(5, "a", 0, 0, Mac(1)), fake::IfRow(2, "b", 0, 0, Mac(2)),
                    fake::IfRow(9, "c", 0, 0, Mac(3))};
    TAdapters list;
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list.Items(0)->Index, 5u);
    EXPECT_EQ(list.Items(1)->Index, 2u);
    EXPECT_EQ(list.Items(list.Count() - 1)->Description, "c");
    EXPECT_THROW(list.Items(3), std::out_of_range);
    EXPECT_THROW(list.Items(-1), std::out_of_range);
}

TEST_F(Adapters, UnreadableTableGivesAnEmptyList) {
    // The size call itself fails, so the table is never requested.
    fake::IfScript.FirstResult = ERROR_NOT_SUPPORTED;
    TAdapters list;
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.FindByIndex(1), nullptr);
    EXPECT_EQ(list.FindByMac("00-00-00-00-00-00"), nullptr);
    EXPECT_THROW(list.Items(0), std::out_of_range);
}

TEST_F(Adapters, RefreshUpdatesListedAndAppendsNew) {
    fake::IfRows = {fake::IfRow(1, "a", 100, 100), fake::IfRow(2, "b", 100, 100)};
    TAdapters list;
    TTraffic* first = list.Items(0);

    // Row 1 has moved and row 2 is missing, so entries must be matched by index and not by
    // position. The deltas are 150 - 100 and 170 - 100.
    fake::IfRows = {fake::IfRow(3, "new", 50, 50), fake::IfRow(1, "a", 150, 170)};
    list.Refresh();
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list.Items(0), first);  // entries keep their places and identity
    EXPECT_EQ(first->InDelta, 50u);
    EXPECT_EQ(first->OutDelta, 70u);
    EXPECT_EQ(list.Items(1)->Ticks, 0u);  // not listed: untouched
    TTraffic* added = list.Items(2);
    EXPECT_EQ(added->Index, 3u);
    EXPECT_EQ(added->InDelta, 0u);  // not updated by the reading that creates it
    EXPECT_EQ(added->Ticks, 0u);

    fake::IfRows = {fake::IfRow(3, "new", 80, 50)};
    list.Refresh();
    EXPECT_EQ(added->InDelta, 30u);
    EXPECT_EQ(added->Ticks, 1u);
}

TEST_F(Adapters, IndexGoneAndBack) {
    fake::IfRows = {fake::IfRow(1, "a", 100, 0), fake::IfRow(2, "b", 0, 0)};
    TAdapters list;
    fake::IfRows = {fake::IfRow(1, "a", 140, 0), fake::IfRow(2, "b", 0, 0)};
    list.Refresh();
    // Two readings without index 1: were they counted, Ticks would be 3 instead of 1.
    fake::IfRows = {fake::IfRow(2, "b", 0, 0)};
    list.Refresh();
    list.Refresh();
    TTraffic* gone = list.Items(0);
    EXPECT_EQ(gone->InDelta, 40u);  // the last figures stay
    EXPECT_EQ(gone->Ticks, 1u);     // its running time stops

    // The delta is 200 - 140, measured from the last reading that had the row, and the two
    // readings in between add nothing to Ticks.
    fake::IfRows = {fake::IfRow(1, "a", 200, 0), fake::IfRow(2, "b", 0, 0)};
    list.Refresh();
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(gone->InDelta, 60u);  // against the counter last seen
    EXPECT_EQ(gone->Ticks, 2u);
}

TEST_F(Adapters, FailedRefreshChangesNothing) {
    fake::IfRows = {fake::IfRow(1, "a", 100, 0)};
    TAdapters list;
    fake::IfRows = {fake::IfRow(1, "a", 130, 0)};
    list.Refresh();
    // NO_ERROR is a failure here as well: the size call succeeds without reporting a size, so
    // there is no table to read.
    for (DWORD failure : {DWORD(ERROR_NOT_SUPPORTED), DWORD(NO_ERROR)}) {
        fake::IfScript.FirstResult = failure;
        list.Refresh();
    }
    // The third case is a reading that works but has no rows. All figures must still be those of
    // the single good refresh, 130 - 100 = 30.
    fake::IfScript.FirstResult = ERROR_INSUFFICIENT_BUFFER;
    fake::IfRows.clear();
    list.Refresh();
    const TTraffic* t = list.Items(0);
    EXPECT_EQ(t->Ticks, 1u);
    EXPECT_EQ(t->InDelta, 30u);
    EXPECT_EQ(t->InPeak, 30u);
    EXPECT_EQ(t->InAverage, 30u);
    EXPECT_EQ(t->InTotal, 30u);
    EXPECT_EQ(list.Count(), 1);
}

// A new index makes a new entry even when the address is known. FindByMac then returns the earlier
// entry, as the first match in list order.
TEST_F(Adapters, ComesBackUnderANewIndexWithTheSameMac) {
    fake::IfRows = {fake::IfRow(1, "usb", 0, 0, Mac(7))};
    TAdapters list;
    fake::IfRows = {fake::IfRow(4, "usb", 0, 0, Mac(7))};
    list.Refresh();
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.FindByMac("02-00-00-00-00-07"), list.Items(0));
    EXPECT_EQ(list.FindByIndex(4), list.Items(1));
}

// Rows without address bytes are found under the all-zero text. The match is on the whole string,
// so lower case or a trailing blank finds nothing.
TEST_F(Adapters, FindByMacIsExact) {
    fake::IfRows = {fake::IfRow(1, "lo", 0, 0, {}), fake::IfRow(2, "eth", 0, 0, {0xAB, 0, 0, 0, 0, 0xCD}),
                    fake::IfRow(3, "tun", 0, 0, {})};
    TAdapters list;
    struct Case {
        const char* Mac;
        int Position;  // -1: none
    } cases[] = {
        {"00-00-00-00-00-00", 0},  // first of several without an address
        {"AB-00-00-00-00-CD", 1}, {"ab-00-00-00-00-cd", -1}, {"AB-00-00-00-00-CD ", -1}, {"", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Mac);
        TTraffic* found = list.FindByMac(c.Mac);
        EXPECT_EQ(found, c.Position < 0 ? nullptr : list.Items(c.Position));
    }
    EXPECT_EQ(list.FindByIndex(3), list.Items(2));
    EXPECT_EQ(list.FindByIndex(42), nullptr);
}

TEST_F(Adapters, FillReplacesOnlyWhenTheReadingHasRows) {
    fake::IfRows = {fake::IfRow(1), fake::IfRow(2)};
    TAdapters list;
    fake::IfRows.clear();
    // An empty reading keeps both old entries; the next one, with a single row, replaces them
    // both.
    list.Fill();
    EXPECT_EQ(list.Count(), 2);
    fake::IfRows = {fake::IfRow(8)};
    list.Fill();
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.Items(0)->Index, 8u);
}

}  // namespace
