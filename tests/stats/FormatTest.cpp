/*
 * Checks the text made from byte counts, bit rates and running times. The fixture replaces
 * NumberSeparators with fixed signs, so the expected texts do not depend on the machine's locale,
 * and restores it afterwards.
 */
#include "stats/TrafficUnit.h"

#include <gtest/gtest.h>

namespace {

class Formatters : public ::testing::Test {
protected:
    void SetUp() override {
        Saved = NumberSeparators;
        NumberSeparators = [] { return TNumberSeparators{".", ","}; };
    }
    void TearDown() override { NumberSeparators = Saved; }

    // A plain function pointer, so the lambdas assigned to NumberSeparators cannot capture
    // anything.
    TNumberSeparators (*Saved)() = nullptr;
};

struct Case {
    std::uint64_t Value;
    const char* Text;
};

TEST_F(Formatters, Bytes) {
    const Case cases[] = {
        {0, "0.00 B"},
        {1023, "1,023.00 B"},
        {1024, "1.00 KB"},
        {1152, "1.13 KB"},  // 1.125: a half goes up
        {1048575, "1,024.00 KB"},
        {1048576, "1.00 MB"},
        {1000000000, "953.67 MB"},
        {10000000, "9.54 MB"},
        {1073741823, "1,024.00 MB"},
        {1073741824, "1.00 GB"},
        {2147483649u, "2.00 GB"},  // an empty graph's peak, read unsigned
        {4294967295u, "4.00 GB"},
        {1099511627775ull, "1,024.00 GB"},
        {1099511627776ull, "1.00 TB"},
        {1125899906842623ull, "1,024.00 TB"},
        {1125899906842624ull, "1.00 PB"},
        {18446744073709551615ull, "16,384.00 PB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Value);
        EXPECT_EQ(FormatBytes(c.Value), c.Text);
    }
}

// Units step by 1000 here. 1005 must give 1.01 although the nearest double to 1.005 lies slightly
// below the half, so plain printf rounding would print 1.00.
TEST_F(Formatters, Bits) {
    const Case cases[] = {
        {0, "0.00 bps"},
        {999, "999.00 bps"},
        {1000, "1.00 Kbps"},
        {1004, "1.00 Kbps"},
        {1005, "1.01 Kbps"},
        {1500, "1.50 Kbps"},
        {999999, "1,000.00 Kbps"},
        {1000000, "1.00 Mbps"},
        {100000000, "100.00 Mbps"},
        {999999999, "1,000.00 Mbps"},
        {1000000000, "1.00 Gbps"},
        {1005000000, "1.01 Gbps"},
        {4294967295u, "4.29 Gbps"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Value);
        EXPECT_EQ(FormatBits(c.Value), c.Text);
    }
}

TEST_F(Formatters, SeparatorsOfTheLocale) {
    NumberSeparators = [] { return TNumberSeparators{",", "."}; };
    EXPECT_EQ(FormatBytes(1023), "1.023,00 B");
    EXPECT_EQ(FormatBits(999999999), "1.000,00 Mbps");
    EXPECT_EQ(FormatBytes(1152), "1,13 KB");
    // An empty thousands sign simply leaves the digits together.
    NumberSeparators = [] { return TNumberSeparators{",", ""}; };
    EXPECT_EQ(FormatBytes(1125899906842623ull), "1024,00 TB");
}

TEST_F(Formatters, RealLocaleIsRead) {
    // Goes back to the real function, since SetUp has replaced it.
    NumberSeparators = Saved;
    const TNumberSeparators locale = LocaleNumberSeparators();
    EXPECT_FALSE(locale.Decimal.empty());
    EXPECT_EQ(FormatBytes(1023), "1" + locale.Thousand + "023" + locale.Decimal + "00 B");
}

// Hours have at least three digits and do not roll over into days: 4294967295 seconds are 1193046
// hours and 1695 seconds, which is 28:15.
TEST(RunningTime, HoursMinutesSeconds) {
    const Case cases[] = {
        {0, "000:00:00"},    {65, "000:01:05"},       {3599, "000:59:59"},
        {3600, "001:00:00"}, {3600000, "1000:00:00"}, {4294967295u, "1193046:28:15"},
    };
    MIB_IFROW row{};
    TTraffic t(row);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Value);
        t.Ticks = DWORD(c.Value);
        EXPECT_EQ(FormatRunningTime(t), c.Text);
    }
}

}  // namespace
