#pragma once
// The program's one clock, and dates and times as the user's locale writes them.
#include <string>

// Days since 30 December 1899, the fraction being the time of day.
using TDateTime = double;

// Local date and time; replaceable so that tests can set the clock.
extern TDateTime (*Now)();

TDateTime IncSecond(TDateTime Time, int Seconds);

struct TDateTimeFormats {
    std::string LongDate;  // a picture for GetDateFormat: "dddd, d MMMM yyyy"
    std::string TimeSeparator;
};
// The user's; replaceable for tests.
extern TDateTimeFormats (*DateTimeFormats)();

std::string FormatLongDate(TDateTime Time);
// The 24-hour clock, two digits to a field: "09:05" and "09:05:07".
std::string FormatShortTime(TDateTime Time);
std::string FormatLongTime(TDateTime Time);
