#include "stats/TrafficUnit.h"

#include "FakeTables.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

class Adapters : public ::testing::Test {
protected:
    fake::Tables Tables;
};

std::vector<BYTE> Mac(BYTE Last) { return {0x02, 0, 0, 0, 0, Last}; }

TEST_F(Adapters, CreationListsTheTableInOrder)
{
    fake::IfRows = {fake::IfRow(5, "a", 0, 0, Mac(1)), fake::IfRow(2, "b", 0, 0, Mac(2)),
                    fake::IfRow(9, "c", 0, 0, Mac(3))};
    TAdapters List;
    ASSERT_EQ(List.Count(), 3);
    EXPECT_EQ(List.Items(0)->Index, 5u);
    EXPECT_EQ(List.Items(1)->Index, 2u);
    EXPECT_EQ(List.Items(List.Count() - 1)->Description, "c");
    EXPECT_THROW(List.Items(3), std::out_of_range);
    EXPECT_THROW(List.Items(-1), std::out_of_range);
}

TEST_F(Adapters, UnreadableTableGivesAnEmptyList)
{
    fake::IfScript.FirstResult = ERROR_NOT_SUPPORTED;
    TAdapters List;
    EXPECT_EQ(List.Count(), 0);
    EXPECT_EQ(List.FindByIndex(1), nullptr);
    EXPECT_EQ(List.FindByMac("00-00-00-00-00-00"), nullptr);
    EXPECT_THROW(List.Items(0), std::out_of_range);
}

TEST_F(Adapters, RefreshUpdatesListedAndAppendsNew)
{
    fake::IfRows = {fake::IfRow(1, "a", 100, 100), fake::IfRow(2, "b", 100, 100)};
    TAdapters List;
    TTraffic *First = List.Items(0);

    fake::IfRows = {fake::IfRow(3, "new", 50, 50), fake::IfRow(1, "a", 150, 170)};
    List.Refresh();
    ASSERT_EQ(List.Count(), 3);
    EXPECT_EQ(List.Items(0), First); // entries keep their places and identity
    EXPECT_EQ(First->InDelta, 50u);
    EXPECT_EQ(First->OutDelta, 70u);
    EXPECT_EQ(List.Items(1)->Ticks, 0u); // not listed: untouched
    TTraffic *Added = List.Items(2);
    EXPECT_EQ(Added->Index, 3u);
    EXPECT_EQ(Added->InDelta, 0u); // not updated by the reading that creates it
    EXPECT_EQ(Added->Ticks, 0u);

    fake::IfRows = {fake::IfRow(3, "new", 80, 50)};
    List.Refresh();
    EXPECT_EQ(Added->InDelta, 30u);
    EXPECT_EQ(Added->Ticks, 1u);
}

TEST_F(Adapters, IndexGoneAndBack)
{
    fake::IfRows = {fake::IfRow(1, "a", 100, 0), fake::IfRow(2, "b", 0, 0)};
    TAdapters List;
    fake::IfRows = {fake::IfRow(1, "a", 140, 0), fake::IfRow(2, "b", 0, 0)};
    List.Refresh();
    fake::IfRows = {fake::IfRow(2, "b", 0, 0)};
    List.Refresh();
    List.Refresh();
    TTraffic *Gone = List.Items(0);
    EXPECT_EQ(Gone->InDelta, 40u); // the last figures stay
    EXPECT_EQ(Gone->Ticks, 1u);    // its running time stops

    fake::IfRows = {fake::IfRow(1, "a", 200, 0), fake::IfRow(2, "b", 0, 0)};
    List.Refresh();
    EXPECT_EQ(List.Count(), 2);
    EXPECT_EQ(Gone->InDelta, 60u); // against the counter last seen
    EXPECT_EQ(Gone->Ticks, 2u);
}

TEST_F(Adapters, FailedRefreshChangesNothing)
{
    fake::IfRows = {fake::IfRow(1, "a", 100, 0)};
    TAdapters List;
    fake::IfRows = {fake::IfRow(1, "a", 130, 0)};
    List.Refresh();
    for (DWORD Failure : {DWORD(ERROR_NOT_SUPPORTED), DWORD(NO_ERROR)}) {
        fake::IfScript.FirstResult = Failure;
        List.Refresh();
    }
    fake::IfScript.FirstResult = ERROR_INSUFFICIENT_BUFFER;
    fake::IfRows.clear();
    List.Refresh();
    const TTraffic *T = List.Items(0);
    EXPECT_EQ(T->Ticks, 1u);
    EXPECT_EQ(T->InDelta, 30u);
    EXPECT_EQ(T->InPeak, 30u);
    EXPECT_EQ(T->InAverage, 30u);
    EXPECT_EQ(T->InTotal, 30u);
    EXPECT_EQ(List.Count(), 1);
}

TEST_F(Adapters, ComesBackUnderANewIndexWithTheSameMac)
{
    fake::IfRows = {fake::IfRow(1, "usb", 0, 0, Mac(7))};
    TAdapters List;
    fake::IfRows = {fake::IfRow(4, "usb", 0, 0, Mac(7))};
    List.Refresh();
    ASSERT_EQ(List.Count(), 2);
    EXPECT_EQ(List.FindByMac("02-00-00-00-00-07"), List.Items(0));
    EXPECT_EQ(List.FindByIndex(4), List.Items(1));
}

TEST_F(Adapters, FindByMacIsExact)
{
    fake::IfRows = {fake::IfRow(1, "lo", 0, 0, {}), fake::IfRow(2, "eth", 0, 0, {0xAB, 0, 0, 0, 0, 0xCD}),
                    fake::IfRow(3, "tun", 0, 0, {})};
    TAdapters List;
    struct Case {
        const char *Mac;
        int Position; // -1: none
    } Cases[] = {
        {"00-00-00-00-00-00", 0}, // first of several without an address
        {"AB-00-00-00-00-CD", 1},
        {"ab-00-00-00-00-cd", -1},
        {"AB-00-00-00-00-CD ", -1},
        {"", -1},
    };
    for (const Case &C : Cases) {
        SCOPED_TRACE(C.Mac);
        TTraffic *Found = List.FindByMac(C.Mac);
        EXPECT_EQ(Found, C.Position < 0 ? nullptr : List.Items(C.Position));
    }
    EXPECT_EQ(List.FindByIndex(3), List.Items(2));
    EXPECT_EQ(List.FindByIndex(42), nullptr);
}

TEST_F(Adapters, FillReplacesOnlyWhenTheReadingHasRows)
{
    fake::IfRows = {fake::IfRow(1), fake::IfRow(2)};
    TAdapters List;
    fake::IfRows.clear();
    List.Fill();
    EXPECT_EQ(List.Count(), 2);
    fake::IfRows = {fake::IfRow(8)};
    List.Fill();
    ASSERT_EQ(List.Count(), 1);
    EXPECT_EQ(List.Items(0)->Index, 8u);
}

} // namespace
