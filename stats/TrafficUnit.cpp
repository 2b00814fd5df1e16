#include "stats/TrafficUnit.h"

#include "stats/IPHelper.h"

#include <cstdio>

namespace {

bool IsBlankOrControl(char C)
{
    return static_cast<unsigned char>(C) <= 32;
}

std::string TrimmedDescription(const MIB_IFROW &Row)
{
    // Wine counts no terminating zero where Windows does; trimming drops it either way.
    DWORD Length = Row.dwDescrLen;
    if (Length > MAXLEN_IFDESCR)
        Length = MAXLEN_IFDESCR;
    std::string Text(reinterpret_cast<const char *>(Row.bDescr), Length);
    std::size_t First = 0;
    while (First < Text.size() && IsBlankOrControl(Text[First]))
        ++First;
    std::size_t Last = Text.size();
    while (Last > First && IsBlankOrControl(Text[Last - 1]))
        --Last;
    return Text.substr(First, Last - First);
}

// One direction of a reading; Delta and the counter are modulo 2^32.
void Count(DWORD Counter, DWORD &Last, DWORD &Delta, std::uint64_t &Total,
           DWORD &ActiveTicks, DWORD &Peak, DWORD &Average)
{
    Delta = Counter - Last;
    Total += Delta;
    if (Delta != 0)
        ++ActiveTicks;
    if (Delta > Peak)
        Peak = Delta;
    // Never above the largest delta, so it fits in 32 bits.
    Average = ActiveTicks > 0 ? DWORD(Total / ActiveTicks) : 0;
    Last = Counter;
}

} // namespace

TTraffic::TTraffic(const MIB_IFROW &Row)
{
    Index = Row.dwIndex;
    IPAddress = LookupIP(Index);
    MacAddress = FormatMacAddress(Row.bPhysAddr, Row.dwPhysAddrLen);
    Description = TrimmedDescription(Row);
    LastInOctets = Row.dwInOctets;
    LastOutOctets = Row.dwOutOctets;
    StartTime = Now();
    Speed = Row.dwSpeed;
}

std::string TTraffic::LookupIP(DWORD InterfaceIndex)
{
    TMibIPAddrArray Rows;
    GetIpAddrTableArray(Rows);
    for (const MIB_IPADDRROW &Row : Rows)
        if (Row.dwIndex == InterfaceIndex)
            return FormatIPAddress(Row.dwAddr);
    return "!not_found!";
}

void TTraffic::UpdateCounters(DWORD InOctets, DWORD OutOctets, DWORD NewSpeed)
{
    ++Ticks;
    Speed = NewSpeed;
    Count(InOctets, LastInOctets, InDelta, InTotal, InActiveTicks, InPeak, InAverage);
    Count(OutOctets, LastOutOctets, OutDelta, OutTotal, OutActiveTicks, OutPeak, OutAverage);
}

TAdapters::TAdapters()
{
    Fill();
}

void TAdapters::Fill()
{
    TMIBIfArray Rows;
    GetIfTableArray(Rows);
    if (Rows.empty())
        return;
    Items_.clear();
    for (const MIB_IFROW &Row : Rows)
        AddAdapter(Row);
}

TTraffic *TAdapters::AddAdapter(const MIB_IFROW &Row)
{
    Items_.push_back(std::make_unique<TTraffic>(Row));
    return Items_.back().get();
}

TTraffic *TAdapters::FindByIndex(DWORD InterfaceIndex) const
{
    for (const auto &Traffic : Items_)
        if (Traffic->Index == InterfaceIndex)
            return Traffic.get();
    return nullptr;
}

TTraffic *TAdapters::FindByMac(const std::string &Mac) const
{
    for (const auto &Traffic : Items_)
        if (Traffic->MacAddress == Mac)
            return Traffic.get();
    return nullptr;
}

void TAdapters::Refresh()
{
    TMIBIfArray Rows;
    GetIfTableArray(Rows);
    for (const MIB_IFROW &Row : Rows) {
        if (TTraffic *Traffic = FindByIndex(Row.dwIndex))
            Traffic->UpdateCounters(Row.dwInOctets, Row.dwOutOctets, Row.dwSpeed);
        else
            AddAdapter(Row);
    }
}

TNumberSeparators LocaleNumberSeparators()
{
    char Decimal[8] = "";
    char Thousand[8] = "";
    if (!GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, Decimal, sizeof Decimal))
        Decimal[0] = '\0';
    if (!GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_STHOUSAND, Thousand, sizeof Thousand))
        Thousand[0] = '\0';
    return {Decimal[0] ? Decimal : ".", Thousand};
}

TNumberSeparators (*NumberSeparators)() = LocaleNumberSeparators;

namespace {

// Value / Divisor rounded to two decimals, an exact half upwards, by the
// pattern "#,##0.00" and the locale's separators, then Unit. Worked in
// integers: every quotient here is exact, so this is the exact rounding.
std::string FormatQuotient(std::uint64_t Value, std::uint64_t Divisor, const char *Unit)
{
    const std::uint64_t Whole = Value / Divisor;
    const std::uint64_t Rest = Value % Divisor; // Rest * 200 fits: Divisor <= 2^50
    std::uint64_t Cents = Whole * 100 + (Rest * 200 + Divisor) / (2 * Divisor);
    const std::uint64_t IntegerPart = Cents / 100;
    const unsigned Fraction = unsigned(Cents % 100);

    const TNumberSeparators Separators = NumberSeparators();
    const std::string Digits = std::to_string(IntegerPart);
    std::string Text;
    for (std::size_t i = 0; i < Digits.size(); ++i) {
        if (i > 0 && (Digits.size() - i) % 3 == 0)
            Text += Separators.Thousand;
        Text += Digits[i];
    }
    char Decimals[4];
    std::snprintf(Decimals, sizeof Decimals, "%02u", Fraction);
    return Text + Separators.Decimal + Decimals + " " + Unit;
}

} // namespace

std::string FormatBytes(std::uint64_t Value)
{
    static const char *const Units[] = {"B", "KB", "MB", "GB", "TB"};
    std::uint64_t Step = 1;
    for (const char *Unit : Units) {
        if (Value < Step * 1024)
            return FormatQuotient(Value, Step, Unit);
        Step *= 1024;
    }
    return FormatQuotient(Value, Step, "PB");
}

std::string FormatBits(std::uint64_t Value)
{
    static const char *const Units[] = {"bps", "Kbps", "Mbps"};
    std::uint64_t Step = 1;
    for (const char *Unit : Units) {
        if (Value < Step * 1000)
            return FormatQuotient(Value, Step, Unit);
        Step *= 1000;
    }
    return FormatQuotient(Value, Step, "Gbps");
}

std::string FormatRunningTime(const TTraffic &Traffic)
{
    const DWORD T = Traffic.Ticks;
    const DWORD Rest = T % 3600;
    char Text[32];
    std::snprintf(Text, sizeof Text, "%.3lu:%.2lu:%.2lu", static_cast<unsigned long>(T / 3600),
                  static_cast<unsigned long>(Rest / 60), static_cast<unsigned long>(Rest % 60));
    return Text;
}
