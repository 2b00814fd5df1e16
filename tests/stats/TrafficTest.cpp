/*
 * Checks the traffic object that is made from one interface row. Creation takes the identity, the
 * address and the starting counters; each UpdateCounters call then turns absolute 32-bit counters
 * into differences, peaks, active ticks, averages and 64-bit totals. A reading is measured against
 * the one before it, so the order of the calls decides every expected number. The fixture puts a
 * fixed time in place of the clock function.
 */
#include "stats/TrafficUnit.h"

#include "FakeTables.h"

#include <gtest/gtest.h>

namespace {

class Traffic : public ::testing::Test {
protected:
    void SetUp() override {
        // Now outlives the test, so its old value is kept here and put back by TearDown.
        Saved = Now;
        Now = [] { return 46000.25; };
    }
    void TearDown() override { Now = Saved; }

    fake::Tables Tables;
    TDateTime (*Saved)() = nullptr;
};

TEST_F(Traffic, CreationTakesTheRow) {
    // Index 3 comes first, so taking simply the first row of the table would give the wrong
    // address.
    fake::AddrRows = {fake::AddrRow(3, 10, 0, 0, 9), fake::AddrRow(7, 192, 168, 1, 20),
                      fake::AddrRow(7, 192, 168, 1, 21)};
    const MIB_IFROW row =
        fake::IfRow(7, "  Ethernet adapter\t", 1000, 2000, {0x00, 0x1B, 0xfc, 0x0a, 0x4d, 0x5e}, 100000000);
    TTraffic t(row);
    EXPECT_EQ(t.Index, 7u);
    EXPECT_EQ(t.IPAddress, "192.168.  1. 20");  // the first row of its index
    EXPECT_EQ(t.MacAddress, "00-1B-FC-0A-4D-5E");
    EXPECT_EQ(t.Description, "Ethernet adapter");
    EXPECT_EQ(t.LastInOctets, 1000u);
    EXPECT_EQ(t.LastOutOctets, 2000u);
    EXPECT_EQ(t.Speed, 100000000u);
    EXPECT_DOUBLE_EQ(t.StartTime, 46000.25);
    EXPECT_EQ(t.Ticks, 0u);
    // The row's 1000 and 2000 are only the starting point for later differences and do not count
    // as traffic.
    EXPECT_EQ(t.InDelta + t.OutDelta + t.InPeak + t.OutPeak + t.InActiveTicks + t.OutActiveTicks, 0u);
    EXPECT_EQ(t.InTotal + t.OutTotal, 0u);
    EXPECT_EQ(t.InAverage + t.OutAverage, 0u);
}

TEST_F(Traffic, NoAddressGivesNotFound) {
    fake::AddrRows = {fake::AddrRow(3, 10, 0, 0, 9)};
    EXPECT_EQ(TTraffic(fake::IfRow(4)).IPAddress, "!not_found!");
    // Index 3 does have a row in the fake table, but a failed fetch ends in the same text as a
    // missing address.
    fake::AddrScript.SecondResult = ERROR_NOT_SUPPORTED;
    EXPECT_EQ(TTraffic(fake::IfRow(3)).IPAddress, "!not_found!");
}

TEST_F(Traffic, AddressIsLookedUpOnceAtCreation) {
    fake::AddrRows = {fake::AddrRow(3, 10, 0, 0, 9)};
    TTraffic t(fake::IfRow(3));
    fake::AddrRows = {fake::AddrRow(3, 10, 0, 0, 10)};
    t.UpdateCounters(0, 0, 0);
    EXPECT_EQ(t.IPAddress, " 10.  0.  0.  9");
    EXPECT_EQ(fake::AddrScript.TableCalls, 1);
}

TEST_F(Traffic, Descriptions) {
    struct Case {
        std::string Bytes;
        DWORD Length;
        const char* Text;
    } cases[] = {
        {"lo", 2, "lo"},                        // no terminating zero counted
        {std::string("eth0\0", 5), 5, "eth0"},  // the zero counted
        {std::string("\0\t wlan 0 \r\n", 12), 12, "wlan 0"},
        {"x", 1, "x"},
        {"x", 0, ""},
        {"       ", 7, ""},
        {"abcdef", 3, "abc"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        MIB_IFROW row = fake::IfRow(1, c.Bytes);
        // Set after the row is built, so that a case can count fewer bytes than it holds: 3 of
        // "abcdef" gives "abc".
        row.dwDescrLen = c.Length;
        EXPECT_EQ(TTraffic(row).Description, c.Text);
    }
}

TEST_F(Traffic, OverlongLengthsReadNoFurtherThanTheRow) {
    // 256 characters fill the whole description field and leave no room for a terminating zero.
    MIB_IFROW row = fake::IfRow(1, std::string(256, 'd'));
    row.dwDescrLen = 100000;
    row.dwPhysAddrLen = 100000;
    TTraffic t(row);
    EXPECT_EQ(t.Description, std::string(256, 'd'));
    EXPECT_EQ(t.MacAddress, "02-1A-2B-3C-4D-5E-00-00");
}

TEST_F(Traffic, ReadingsStepByStep) {
    // Each row: the counters given, then what the object holds after it.
    struct Step {
        DWORD In, Out;
        // The average is the total divided by the active ticks, truncated. Idle ticks do not lower
        // it: 7 / 2 stays 3 after a reading without traffic.
        DWORD InDelta, InPeak, InActive, InAverage;
        // Wider than the counters. In the last step the fall from 1014 to 1000 is taken as a wrap,
        // 2^32 - 14 = 4294967282, which brings the total from 14 to 2^32; a fifth of that is
        // 858993459.
        std::uint64_t InTotal;
        DWORD OutDelta;
        DWORD Ticks;
    } steps[] = {
        {1000, 5000, 0, 0, 0, 0, 0, 0, 1},  // unchanged counters
        {1004, 5000, 4, 4, 1, 4, 4, 0, 2},
        {1007, 5100, 3, 4, 2, 3, 7, 100, 3},                                       // 7 / 2 truncated
        {1007, 5100, 0, 4, 2, 3, 7, 0, 4},                                         // idle: no active tick
        {1010, 5100, 3, 4, 3, 3, 10, 0, 5},                                        // 10 / 3
        {1014, 5100, 4, 4, 4, 3, 14, 0, 6},                                        // equal to the peak
        {1000, 5100, 4294967282u, 4294967282u, 5, 858993459u, 4294967296u, 0, 7},  // restart
    };
    TTraffic t(fake::IfRow(1, "eth", 1000, 5000));
    for (const Step& s : steps) {
        SCOPED_TRACE(s.Ticks);
        t.UpdateCounters(s.In, s.Out, 0);
        EXPECT_EQ(t.InDelta, s.InDelta);
        EXPECT_EQ(t.InPeak, s.InPeak);
        EXPECT_EQ(t.InActiveTicks, s.InActive);
        EXPECT_EQ(t.InAverage, s.InAverage);
        EXPECT_EQ(t.InTotal, s.InTotal);
        EXPECT_EQ(t.OutDelta, s.OutDelta);
        EXPECT_EQ(t.Ticks, s.Ticks);
        EXPECT_EQ(t.LastInOctets, s.In);
        EXPECT_EQ(t.LastOutOctets, s.Out);
    }
    // The outgoing counter moved in one step only, from 5000 to 5100, so the average is 100 / 1.
    EXPECT_EQ(t.OutActiveTicks, 1u);
    EXPECT_EQ(t.OutTotal, 100u);
    EXPECT_EQ(t.OutAverage, 100u);
}

TEST_F(Traffic, CounterThatWrapsGivesTheTrueDifference) {
    // The incoming counter starts at 4294967000: 296 up to the wrap and 200 after it make 496. The
    // outgoing one needs 1 + 9 = 10.
    TTraffic t(fake::IfRow(1, "eth", 4294967296u - 296, 4294967295u));
    t.UpdateCounters(200, 9, 0);
    EXPECT_EQ(t.InDelta, 496u);
    EXPECT_EQ(t.OutDelta, 10u);
}

TEST_F(Traffic, TotalsKeepCountingPastFourGibibytes) {
    // 3 GB a second for three seconds: 9 GB, which a 32-bit total would wrap.
    const DWORD step = 3000000000u;
    TTraffic t(fake::IfRow(1, "eth", 0, 0));
    // This counter wraps as well, to 1705032704 at the second reading, yet each difference stays
    // 3000000000.
    DWORD in = 0;
    for (int i = 0; i < 3; ++i)
        t.UpdateCounters(in += step, 0, 0);
    EXPECT_EQ(t.InTotal, 9000000000ull);
    EXPECT_EQ(t.InAverage, step);
    EXPECT_EQ(t.InPeak, step);
    EXPECT_EQ(t.InActiveTicks, 3u);
    // The units are powers of 1024: 9000000000 / 1024^3 is about 8.38.
    EXPECT_EQ(FormatBytes(t.InTotal), "8.38 GB");
}

TEST_F(Traffic, SpeedFollowsEveryReading) {
    TTraffic t(fake::IfRow(1, "eth", 0, 0, {}, 10000000));
    t.UpdateCounters(0, 0, 1000000000);
    EXPECT_EQ(t.Speed, 1000000000u);
    EXPECT_EQ(t.MacAddress, "00-00-00-00-00-00");
}

}  // namespace
