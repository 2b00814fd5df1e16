// The real interface table under this machine: traffic that the test makes
// on 127.0.0.1 must show in the loopback adapter's counters.
#include "stats/TrafficUnit.h"

#include "tests/support/Loopback.h"

namespace {

TTraffic *Loopback(const TAdapters &List)
{
    for (int i = 0; i < List.Count(); ++i)
        if (List.Items(i)->Description == "lo")
            return List.Items(i);
    return nullptr;
}

TEST(RealTable, LoopbackCountsOurOwnTraffic)
{
    TAdapters List;
    ASSERT_GT(List.Count(), 0);
    TTraffic *Lo = Loopback(List);
    ASSERT_NE(Lo, nullptr) << "no adapter described as \"lo\"";
    EXPECT_EQ(Lo->MacAddress, "00-00-00-00-00-00");
    EXPECT_EQ(Lo->IPAddress, "127.  0.  0.  1");

    const int Bytes = 200000;
    SendOverLoopback(Bytes);
    List.Refresh();
    EXPECT_EQ(Lo->Ticks, 1u);
    EXPECT_GE(Lo->InDelta, DWORD(Bytes));
    EXPECT_GE(Lo->OutDelta, DWORD(Bytes));
    EXPECT_EQ(Lo, Loopback(List));
}

} // namespace
