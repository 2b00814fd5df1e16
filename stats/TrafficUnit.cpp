/*
 * Keeps running traffic figures for each network interface and formats them for display. TAdapters
 * reads the interface table and hands each row to the TTraffic with the same index, or makes a new
 * one for an index it has not met. TTraffic turns the raw counters into deltas, totals, peaks and
 * averages, so it depends on the reading before. The formatting functions hold no state and work
 * on finished figures.
 */
#include "stats/TrafficUnit.h"

#include "stats/IPHelper.h"

#include <cstdio>

namespace {

// The cast matters where char is signed: a letter above 127 would be negative and count as blank.
bool IsBlankOrControl(char C) {
    return static_cast<unsigned char>(C) <= 32;
}

std::string TrimmedDescription(const MIB_IFROW& Row) {
    // Wine counts no terminating zero where Windows does; trimming drops it either way.
    DWORD length = Row.dwDescrLen;
    if (length > MAXLEN_IFDESCR)
        length = MAXLEN_IFDESCR;
    std::string text(reinterpret_cast<const char*>(Row.bDescr), length);
    std::size_t first = 0;
    while (first < text.size() && IsBlankOrControl(text[first]))
        ++first;
    std::size_t last = text.size();
    while (last > first && IsBlankOrControl(text[last - 1]))
        --last;
    // In a text of blanks alone, first reaches the end and last stops there, so the result is
    // empty.
    return text.substr(first, last - first);
}

// One direction of a reading; Delta and the counter are modulo 2^32.
void Count(DWORD Counter, DWORD& Last, DWORD& Delta, std::uint64_t& Total, DWORD& ActiveTicks, DWORD& Peak,
           DWORD& Average) {
    // Unsigned subtraction carries over a counter wrap: from 4294967290 to 10 gives 16.
    Delta = Counter - Last;
    // Deltas of 0, 300 and 100 leave a total of 400, two active ticks, a peak of 300 and an
    // average of 200, since idle readings do not pull the average down.
    Total += Delta;
    if (Delta != 0)
        ++ActiveTicks;
    if (Delta > Peak)
        Peak = Delta;
    // Never above the largest delta, so it fits in 32 bits.
    Average = ActiveTicks > 0 ? DWORD(Total / ActiveTicks) : 0;
    Last = Counter;
}

}  // namespace

TTraffic::TTraffic(const MIB_IFROW& Row) {
    Index = Row.dwIndex;
    IPAddress = LookupIP(Index);
    MacAddress = FormatMacAddress(Row.bPhysAddr, Row.dwPhysAddrLen);
    Description = TrimmedDescription(Row);
    // The counters found now are the baseline, so traffic from before this object existed stays
    // out of the totals.
    LastInOctets = Row.dwInOctets;
    LastOutOctets = Row.dwOutOctets;
    StartTime = Now();
    Speed = Row.dwSpeed;
}

std::string TTraffic::LookupIP(DWORD InterfaceIndex) {
    TMibIPAddrArray rows;
    GetIpAddrTableArray(rows);
    for (const MIB_IPADDRROW& row : rows)
        if (row.dwIndex == InterfaceIndex)
            return FormatIPAddress(row.dwAddr);
    // Also the answer when the address table cannot be read, because rows then stays empty.
    return "!not_found!";
}

void TTraffic::UpdateCounters(DWORD InOctets, DWORD OutOctets, DWORD NewSpeed) {
    // FormatRunningTime takes one tick for one second, so its text is true only if readings come
    // once a second.
    ++Ticks;
    Speed = NewSpeed;
    Count(InOctets, LastInOctets, InDelta, InTotal, InActiveTicks, InPeak, InAverage);
    Count(OutOctets, LastOutOctets, OutDelta, OutTotal, OutActiveTicks, OutPeak, OutAverage);
}

TAdapters::TAdapters() {
    Fill();
}

void TAdapters::Fill() {
    TMIBIfArray rows;
    GetIfTableArray(rows);
    // A failed read keeps the present list. Past this point the old objects are destroyed, and
    // pointers to them with them.
    if (rows.empty())
        return;
    Items_.clear();
    for (const MIB_IFROW& row : rows)
        AddAdapter(row);
}

TTraffic* TAdapters::AddAdapter(const MIB_IFROW& Row) {
    // Each object has its own allocation, so the returned pointer stays good when the vector
    // grows.
    Items_.push_back(std::make_unique<TTraffic>(Row));
    return Items_.back().get();
}

TTraffic* TAdapters::FindByIndex(DWORD InterfaceIndex) const {
    for (const auto& traffic : Items_)
        if (traffic->Index == InterfaceIndex)
            return traffic.get();
    return nullptr;
}

TTraffic* TAdapters::FindByMac(const std::string& Mac) const {
    for (const auto& traffic : Items_)
        if (traffic->MacAddress == Mac)
            return traffic.get();
    return nullptr;
}

// An interface missing from the table keeps its last figures and its Ticks stand still. A new one
// only sets its baseline here and shows its first delta at the next refresh.
void TAdapters::Refresh() {
    TMIBIfArray rows;
    GetIfTableArray(rows);
    for (const MIB_IFROW& row : rows) {
        if (TTraffic* traffic = FindByIndex(row.dwIndex))
            traffic->UpdateCounters(row.dwInOctets, row.dwOutOctets, row.dwSpeed);
        else
            AddAdapter(row);
    }
}

TNumberSeparators LocaleNumberSeparators() {
    char decimal[8] = "";
    char thousand[8] = "";
    if (!GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, decimal, sizeof decimal))
        decimal[0] = '\0';
    if (!GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_STHOUSAND, thousand, sizeof thousand))
        thousand[0] = '\0';
    // An empty thousands separator is kept and leaves the digits ungrouped, but a number needs
    // some decimal mark.
    return {decimal[0] ? decimal : ".", thousand};
}

TNumberSeparators (*NumberSeparators)() = LocaleNumberSeparators;

namespace {

// Value / Divisor rounded to two decimals, an exact half upwards, by the
// pattern "#,##0.00" and the locale's separators, then Unit. Worked in
// integers: every quotient here is exact, so this is the exact rounding.
std::string FormatQuotient(std::uint64_t Value, std::uint64_t Divisor, const char* Unit) {
    const std::uint64_t whole = Value / Divisor;
    const std::uint64_t rest = Value % Divisor;  // rest * 200 fits: Divisor <= 2^50
    // Adding half of the doubled divisor rounds a half upwards: 1152 bytes in KB leave a rest of
    // 128, (25600 + 1024) / 2048 is 13, and the text reads 1.13 KB. The rest may round to 100
    // cents, so the split into whole and fraction comes after the sum.
    std::uint64_t cents = whole * 100 + (rest * 200 + Divisor) / (2 * Divisor);
    const std::uint64_t integerPart = cents / 100;
    const unsigned fraction = unsigned(cents % 100);

    const TNumberSeparators separators = NumberSeparators();
    const std::string digits = std::to_string(integerPart);
    std::string text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // True where a multiple of three digits is still to come: in "1023" that is before the 0.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            text += separators.Thousand;
        text += digits[i];
    }
    char decimals[4];
    std::snprintf(decimals, sizeof decimals, "%02u", fraction);
    return text + separators.Decimal + decimals + " " + Unit;
}

}  // namespace

std::string FormatBytes(std::uint64_t Value) {
    static const char* const Units[] = {"B", "KB", "MB", "GB", "TB"};
    std::uint64_t step = 1;
    for (const char* unit : Units) {
        if (Value < step * 1024)
            return FormatQuotient(Value, step, unit);
        step *= 1024;
    }
    // The loop has left step at 2^50, the size of this last unit, which has no upper limit.
    return FormatQuotient(Value, step, "PB");
}

std::string FormatBits(std::uint64_t Value) {
    static const char* const Units[] = {"bps", "Kbps", "Mbps"};
    std::uint64_t step = 1;
    for (const char* unit : Units) {
        if (Value < step * 1000)
            return FormatQuotient(Value, step, unit);
        step *= 1000;
    }
    return FormatQuotient(Value, step, "Gbps");
}

std::string FormatRunningTime(const TTraffic& Traffic) {
    const DWORD t = Traffic.Ticks;
    const DWORD rest = t % 3600;
    char text[32];
    // 3725 ticks give "001:02:05"; from 1000 hours on the first field simply grows wider.
    std::snprintf(text, sizeof text, "%.3lu:%.2lu:%.2lu", static_cast<unsigned long>(t / 3600),
                  static_cast<unsigned long>(rest / 60), static_cast<unsigned long>(rest % 60));
    return text;
}
