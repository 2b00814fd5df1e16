/*
 * Checks date and time formatting, first with fixed formats over every second of a day, then
 * against the long date that Windows itself gives.
 */
#include "stats/DateTime.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <utility>

namespace {

constexpr TDateTime January2nd2027 = 46389;

TEST(DateTime, NoSecondOfADayIsRoundedIntoItsNeighbour) {
    auto saved = std::exchange(DateTimeFormats, [] { return TDateTimeFormats{"d'.'M'.'yyyy", "."}; });
    // Mismatches are counted so that a fault gives one failure, not up to 86400.
    int wrong = 0;
    for (int second = 0; second < 86400; ++second) {
        char expected[16];
        std::snprintf(expected, sizeof(expected), "%02d.%02d.%02d", second / 3600, second / 60 % 60, second % 60);
        wrong += FormatLongTime(IncSecond(January2nd2027, second)) != expected;
    }
    EXPECT_EQ(wrong, 0);
    // 59.9 seconds must still show minute 00, so seconds are cut off and not rounded up.
    EXPECT_EQ(FormatShortTime(January2nd2027 + 59.9 / 86400), "00.00");
    EXPECT_EQ(FormatLongDate(January2nd2027), "2.1.2027");
    EXPECT_EQ(FormatLongDate(IncSecond(January2nd2027, -1)), "1.1.2027");
    DateTimeFormats = saved;
}

TEST(DateTime, TheRealClockAndLocaleGiveTheSystemsLongDate) {
    auto today = [] {
        char text[256] = "";
        GetDateFormatA(LOCALE_USER_DEFAULT, DATE_LONGDATE, nullptr, nullptr, text, sizeof(text));
        return std::string(text);
    };
    // Asking Windows before and after lets either date pass.
    const std::string before = today(), ours = FormatLongDate(Now());
    EXPECT_TRUE(ours == before || ours == today()) << ours << " / " << before;  // midnight may fall between
}

}  // namespace
