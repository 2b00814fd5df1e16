#include "stats/TrafficUnit.h"

#include "FakeTables.h"

#include <gtest/gtest.h>

namespace {

class Traffic : public ::testing::Test {
protected:
    void SetUp() override
    {
        Saved = Now;
        Now = [] { return 46000.25; };
    }
    void TearDown() override { Now = Saved; }

    fake::Tables Tables;
    TDateTime (*Saved)() = nullptr;
};

TEST_F(Traffic, CreationTakesTheRow)
{
    fake::AddrRows = {fake::AddrRow(3, 10, 0, 0, 9), fake::AddrRow(7, 192, 168, 1, 20),
                      fake::AddrRow(7, 192, 168, 1, 21)};
    const MIB_IFROW Row = fake::IfRow(7, "  Ethernet adapter\t", 1000, 2000,
                                      {0x00, 0x1B, 0xfc, 0x0a, 0x4d, 0x5e}, 100000000);
    TTraffic T(Row);
    EXPECT_EQ(T.Index, 7u);
    EXPECT_EQ(T.IPAddress, "192.168.  1. 20"); // the first row of its index
    EXPECT_EQ(T.MacAddress, "00-1B-FC-0A-4D-5E");
    EXPECT_EQ(T.Description, "Ethernet adapter");
    EXPECT_EQ(T.LastInOctets, 1000u);
    EXPECT_EQ(T.LastOutOctets, 2000u);
    EXPECT_EQ(T.Speed, 100000000u);
    EXPECT_DOUBLE_EQ(T.StartTime, 46000.25);
    EXPECT_EQ(T.Ticks, 0u);
    EXPECT_EQ(T.InDelta + T.OutDelta + T.InPeak + T.OutPeak + T.InActiveTicks + T.OutActiveTicks, 0u);
    EXPECT_EQ(T.InTotal + T.OutTotal, 0u);
    EXPECT_EQ(T.InAverage + T.OutAverage, 0u);
}

TEST_F(Traffic, NoAddressGivesNotFound)
{
    fake::AddrRows = {fake::AddrRow(3, 10, 0, 0, 9)};
    EXPECT_EQ(TTraffic(fake::IfRow(4)).IPAddress, "!not_found!");
    fake::AddrScript.SecondResult = ERROR_NOT_SUPPORTED;
    EXPECT_EQ(TTraffic(fake::IfRow(3)).IPAddress, "!not_found!");
}

TEST_F(Traffic, AddressIsLookedUpOnceAtCreation)
{
    fake::AddrRows = {fake::AddrRow(3, 10, 0, 0, 9)};
    TTraffic T(fake::IfRow(3));
    fake::AddrRows = {fake::AddrRow(3, 10, 0, 0, 10)};
    T.UpdateCounters(0, 0, 0);
    EXPECT_EQ(T.IPAddress, " 10.  0.  0.  9");
    EXPECT_EQ(fake::AddrScript.TableCalls, 1);
}

TEST_F(Traffic, Descriptions)
{
    struct Case {
        std::string Bytes;
        DWORD Length;
        const char *Text;
    } Cases[] = {
        {"lo", 2, "lo"},                       // no terminating zero counted
        {std::string("eth0\0", 5), 5, "eth0"}, // the zero counted
        {std::string("\0\t wlan 0 \r\n", 12), 12, "wlan 0"},
        {"x", 1, "x"},
        {"x", 0, ""},
        {"       ", 7, ""},
        {"abcdef", 3, "abc"},
    };
    for (const Case &C : Cases) {
        SCOPED_TRACE(C.Text);
        MIB_IFROW Row = fake::IfRow(1, C.Bytes);
        Row.dwDescrLen = C.Length;
        EXPECT_EQ(TTraffic(Row).Description, C.Text);
    }
}

TEST_F(Traffic, OverlongLengthsReadNoFurtherThanTheRow)
{
    MIB_IFROW Row = fake::IfRow(1, std::string(256, 'd'));
    Row.dwDescrLen = 100000;
    Row.dwPhysAddrLen = 100000;
    TTraffic T(Row);
    EXPECT_EQ(T.Description, std::string(256, 'd'));
    EXPECT_EQ(T.MacAddress, "02-1A-2B-3C-4D-5E-00-00");
}

TEST_F(Traffic, ReadingsStepByStep)
{
    // Each row: the counters given, then what the object holds after it.
    struct Step {
        DWORD In, Out;
        DWORD InDelta, InPeak, InActive, InAverage;
        std::uint64_t InTotal;
        DWORD OutDelta;
        DWORD Ticks;
    } Steps[] = {
        {1000, 5000, 0, 0, 0, 0, 0, 0, 1},        // unchanged counters
        {1004, 5000, 4, 4, 1, 4, 4, 0, 2},
        {1007, 5100, 3, 4, 2, 3, 7, 100, 3},      // 7 / 2 truncated
        {1007, 5100, 0, 4, 2, 3, 7, 0, 4},        // idle: no active tick
        {1010, 5100, 3, 4, 3, 3, 10, 0, 5},       // 10 / 3
        {1014, 5100, 4, 4, 4, 3, 14, 0, 6},       // equal to the peak
        {1000, 5100, 4294967282u, 4294967282u, 5, 858993459u, 4294967296u, 0, 7}, // restart
    };
    TTraffic T(fake::IfRow(1, "eth", 1000, 5000));
    for (const Step &S : Steps) {
        SCOPED_TRACE(S.Ticks);
        T.UpdateCounters(S.In, S.Out, 0);
        EXPECT_EQ(T.InDelta, S.InDelta);
        EXPECT_EQ(T.InPeak, S.InPeak);
        EXPECT_EQ(T.InActiveTicks, S.InActive);
        EXPECT_EQ(T.InAverage, S.InAverage);
        EXPECT_EQ(T.InTotal, S.InTotal);
        EXPECT_EQ(T.OutDelta, S.OutDelta);
        EXPECT_EQ(T.Ticks, S.Ticks);
        EXPECT_EQ(T.LastInOctets, S.In);
        EXPECT_EQ(T.LastOutOctets, S.Out);
    }
    EXPECT_EQ(T.OutActiveTicks, 1u);
    EXPECT_EQ(T.OutTotal, 100u);
    EXPECT_EQ(T.OutAverage, 100u);
}

TEST_F(Traffic, CounterThatWrapsGivesTheTrueDifference)
{
    TTraffic T(fake::IfRow(1, "eth", 4294967296u - 296, 4294967295u));
    T.UpdateCounters(200, 9, 0);
    EXPECT_EQ(T.InDelta, 496u);
    EXPECT_EQ(T.OutDelta, 10u);
}

TEST_F(Traffic, TotalsKeepCountingPastFourGibibytes)
{
    // 3 GB a second for three seconds: 9 GB, which a 32-bit total would wrap.
    const DWORD Step = 3000000000u;
    TTraffic T(fake::IfRow(1, "eth", 0, 0));
    DWORD In = 0;
    for (int i = 0; i < 3; ++i)
        T.UpdateCounters(In += Step, 0, 0);
    EXPECT_EQ(T.InTotal, 9000000000ull);
    EXPECT_EQ(T.InAverage, Step);
    EXPECT_EQ(T.InPeak, Step);
    EXPECT_EQ(T.InActiveTicks, 3u);
    EXPECT_EQ(FormatBytes(T.InTotal), "8.38 GB");
}

TEST_F(Traffic, SpeedFollowsEveryReading)
{
    TTraffic T(fake::IfRow(1, "eth", 0, 0, {}, 10000000));
    T.UpdateCounters(0, 0, 1000000000);
    EXPECT_EQ(T.Speed, 1000000000u);
    EXPECT_EQ(T.MacAddress, "00-00-00-00-00-00");
}

} // namespace
