#include "stats/IPHelper.h"

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

// Both tables are fetched the same way: ask for the size, then for the table.
// A table that grows between the two calls fails this fetch; the next one reads it.
template <typename Table, typename Row, typename Fetch>
void FetchTable(Fetch Function, BOOL Order, std::vector<Row> &Rows)
{
    ULONG Size = 0;
    if (Function(nullptr, &Size, Order) != ERROR_INSUFFICIENT_BUFFER)
        return;
    // Never trust the size past what the header itself needs.
    const ULONG Allocated = Size < sizeof(Table) ? ULONG(sizeof(Table)) : Size;
    std::unique_ptr<std::byte[]> Buffer(new std::byte[Allocated]());
    auto *Data = reinterpret_cast<Table *>(Buffer.get());
    if (Function(Data, &Size, Order) != NO_ERROR)
        return;
    // A count that claims more rows than the buffer holds is cut to what is there.
    const std::size_t Room = (Allocated - offsetof(Table, table)) / sizeof(Row);
    const std::size_t Count = Data->dwNumEntries < Room ? Data->dwNumEntries : Room;
    if (Count == 0)
        return;
    Rows.assign(Data->table, Data->table + Count);
}

} // namespace

void GetIfTableArray(TMIBIfArray &Rows)
{
    FetchTable<MIB_IFTABLE>(IPHLPAPI::GetIfTable, FALSE, Rows);
}

void GetIpAddrTableArray(TMibIPAddrArray &Rows)
{
    FetchTable<MIB_IPADDRTABLE>(IPHLPAPI::GetIpAddrTable, TRUE, Rows);
}

std::string FormatMacAddress(const BYTE (&PhysAddr)[MAXLEN_PHYSADDR], DWORD Length)
{
    if (Length == 0)
        return "00-00-00-00-00-00";
    if (Length > MAXLEN_PHYSADDR)
        Length = MAXLEN_PHYSADDR;
    static const char Digits[] = "0123456789ABCDEF";
    std::string Text;
    for (DWORD i = 0; i < Length; ++i) {
        Text += Digits[PhysAddr[i] >> 4];
        Text += Digits[PhysAddr[i] & 0x0F];
        Text += '-';
    }
    Text.pop_back();
    return Text;
}

std::string FormatIPAddress(DWORD Addr)
{
    std::string Text;
    for (int i = 0; i < 4; ++i) {
        char Octet[8];
        std::snprintf(Octet, sizeof Octet, "%3u.", unsigned(Addr & 0xFF));
        Text += Octet;
        Addr >>= 8;
    }
    Text.pop_back();
    return Text;
}
