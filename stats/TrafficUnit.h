#pragma once
// Per-adapter traffic counters, the list of adapters, and the display texts
// of their figures.

#include "stats/DateTime.h"
#include "stats/IPHLPAPI.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TTraffic {
public:
    explicit TTraffic(const MIB_IFROW& Row);

    // One new reading of the same interface.
    void UpdateCounters(DWORD InOctets, DWORD OutOctets, DWORD NewSpeed);

    // First IPv4 address of the interface in the sorted address table, or "!not_found!".
    static std::string LookupIP(DWORD InterfaceIndex);

    std::string IPAddress;
    std::string MacAddress;
    DWORD InDelta = 0;
    // Totals are 64-bit: a 32-bit total wraps after 4 GiB.
    std::uint64_t InTotal = 0;
    DWORD InPeak = 0;
    DWORD Index = 0;
    DWORD InActiveTicks = 0;
    DWORD Ticks = 0;
    DWORD LastInOctets = 0;
    std::string Description;
    std::uint64_t OutTotal = 0;
    DWORD OutPeak = 0;
    DWORD OutDelta = 0;
    DWORD LastOutOctets = 0;
    DWORD OutActiveTicks = 0;
    DWORD InAverage = 0;
    DWORD OutAverage = 0;
    TDateTime StartTime = 0;
    DWORD Speed = 0;
};

// Every adapter seen since start-up, in the order first seen; owns them and
// never removes one once filled, so references to entries stay valid.
class TAdapters {
public:
    TAdapters();  // reads the interface table once
    TAdapters(const TAdapters&) = delete;
    TAdapters& operator=(const TAdapters&) = delete;

    void Fill();
    TTraffic* AddAdapter(const MIB_IFROW& Row);
    TTraffic* FindByIndex(DWORD InterfaceIndex) const;
    TTraffic* FindByMac(const std::string& Mac) const;
    void Refresh();

    int Count() const { return int(Items_.size()); }
    // Throws std::out_of_range outside 0 .. Count() - 1.
    TTraffic* Items(int Position) const { return Items_.at(std::size_t(Position)).get(); }

private:
    std::vector<std::unique_ptr<TTraffic>> Items_;
};

// The user's decimal and thousands separators; replaceable for tests.
struct TNumberSeparators {
    std::string Decimal;
    std::string Thousand;
};
extern TNumberSeparators (*NumberSeparators)();
TNumberSeparators LocaleNumberSeparators();

// "#,##0.00 B" below 1024, then KB, MB, GB, TB and PB in steps of 1024.
// A signed figure must be passed as its unsigned 32-bit pattern.
std::string FormatBytes(std::uint64_t Value);
// "#,##0.00 bps" below 1000, then Kbps, Mbps and Gbps in steps of 1000.
std::string FormatBits(std::uint64_t Value);
// Hours (at least three digits), minutes and seconds of Traffic.Ticks: "000:01:05".
std::string FormatRunningTime(const TTraffic& Traffic);
