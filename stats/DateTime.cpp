/*
 * Reads the local clock as a day count and turns day counts into text in the user's locale. Both
 * directions go through FILETIME, whose even count of 100 ns units makes the conversion one
 * multiplication and one offset. Formatting decodes the count into calendar fields and fetches
 * picture or separator through the DateTimeFormats pointer at each call, so a replaced source
 * takes effect at once.
 */
#include "stats/DateTime.h"

#include <windows.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <initializer_list>

namespace {

constexpr double SecondsPerDay = 86400;
// A FILETIME counts 100 ns from 1601-01-01, which lies this many days before day 0.
constexpr double FileTimeEpochDays = 109205;

TDateTime LocalDateTimeNow() {
    SYSTEMTIME local;
    GetLocalTime(&local);
    FILETIME file;
    SystemTimeToFileTime(&local, &file);
    return std::bit_cast<std::int64_t>(file) / (SecondsPerDay * 1e7) - FileTimeEpochDays;
}

// To the nearest millisecond first: as a fraction of a day, 14:30 may lie a hair before 14:30.
SYSTEMTIME Decode(TDateTime Time) {
    // A 14:30 stored as 52,199,999.9999 ms past midnight becomes 52,200,000 here; cutting the
    // fraction off instead would show 14:29.
    std::int64_t milliseconds = std::llround((Time + FileTimeEpochDays) * SecondsPerDay * 1000);
    auto file = std::bit_cast<FILETIME>(milliseconds * 10000);
    SYSTEMTIME fields{};
    FileTimeToSystemTime(&file, &fields);
    return fields;
}

std::string LocaleText(LCTYPE Type, const char* Default) {
    char text[160];
    return GetLocaleInfoA(LOCALE_USER_DEFAULT, Type, text, sizeof(text)) ? text : Default;
}

TDateTimeFormats LocaleDateTimeFormats() {
    return {LocaleText(LOCALE_SLONGDATE, "yyyy-MM-dd"), LocaleText(LOCALE_STIME, ":")};
}

std::string JoinTimeFields(std::initializer_list<WORD> Fields) {
    const std::string separator = DateTimeFormats().TimeSeparator;
    std::string text;
    // An empty text marks the first field, which takes no separator: 9 and 5 give "09", then
    // "09:05".
    for (WORD field : Fields)
        text.append(text.empty() ? "" : separator).append(field < 10 ? "0" : "").append(std::to_string(field));
    return text;
}

}  // namespace

TDateTime (*Now)() = LocalDateTimeNow;
TDateTimeFormats (*DateTimeFormats)() = LocaleDateTimeFormats;

TDateTime IncSecond(TDateTime Time, int Seconds) {
    return (Time * SecondsPerDay + Seconds) / SecondsPerDay;
}

std::string FormatLongDate(TDateTime Time) {
    const SYSTEMTIME date = Decode(Time);
    const std::string picture = DateTimeFormats().LongDate;
    char text[256];
    // A failed call, for example when the text outgrows the buffer, yields an empty string.
    return GetDateFormatA(LOCALE_USER_DEFAULT, 0, &date, picture.c_str(), text, sizeof(text)) ? text : "";
}

std::string FormatShortTime(TDateTime Time) {
    const SYSTEMTIME time = Decode(Time);
    return JoinTimeFields({time.wHour, time.wMinute});
}

std::string FormatLongTime(TDateTime Time) {
    const SYSTEMTIME time = Decode(Time);
    return JoinTimeFields({time.wHour, time.wMinute, time.wSecond});
}
