// The real interface table under this machine: traffic that the test makes
// on 127.0.0.1 must show in the loopback adapter's counters.
#include "stats/TrafficUnit.h"

#include "tests/support/Loopback.h"

namespace {

TTraffic* Loopback(const TAdapters& List) {
    for (int i = 0; i < List.Count(); ++i)
        if (List.Items(i)->Description == "lo")
            return List.Items(i);
    return nullptr;
}

TEST(RealTable, LoopbackCountsOurOwnTraffic) {
    TAdapters list;
    ASSERT_GT(list.Count(), 0);
    TTraffic* lo = Loopback(list);
    ASSERT_NE(lo, nullptr) << "no adapter described as \"lo\"";
    EXPECT_EQ(lo->MacAddress, "00-00-00-00-00-00");
    EXPECT_EQ(lo->IPAddress, "127.  0.  0.  1");

    const int bytes = 200000;
    SendOverLoopback(bytes);
    list.Refresh();
    EXPECT_EQ(lo->Ticks, 1u);
    EXPECT_GE(lo->InDelta, DWORD(bytes));
    EXPECT_GE(lo->OutDelta, DWORD(bytes));
    EXPECT_EQ(lo, Loopback(list));
}

}  // namespace
