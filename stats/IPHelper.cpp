#include "stats/IPHelper.h"

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

// Both tables are fetched the same way: ask for the size, then for the table.
// A table that grows between the two calls fails this fetch; the next one reads it.
template <typename Table, typename Row, typename Fetch>
void FetchTable(Fetch Function, BOOL Order, std::vector<Row>& Rows) {
    ULONG size = 0;
    if (Function(nullptr, &size, Order) != ERROR_INSUFFICIENT_BUFFER)
        return;
    // Never trust the size past what the header itself needs.
    const ULONG allocated = size < sizeof(Table) ? ULONG(sizeof(Table)) : size;
    std::unique_ptr<std::byte[]> buffer(new std::byte[allocated]());
    auto* data = reinterpret_cast<Table*>(buffer.get());
    if (Function(data, &size, Order) != NO_ERROR)
        return;
    // A count that claims more rows than the buffer holds is cut to what is there.
    const std::size_t room = (allocated - offsetof(Table, table)) / sizeof(Row);
    const std::size_t count = data->dwNumEntries < room ? data->dwNumEntries : room;
    if (count == 0)
        return;
    Rows.assign(data->table, data->table + count);
}

}  // namespace

void GetIfTableArray(TMIBIfArray& Rows) {
    FetchTable<MIB_IFTABLE>(IPHLPAPI::GetIfTable, FALSE, Rows);
}

void GetIpAddrTableArray(TMibIPAddrArray& Rows) {
    FetchTable<MIB_IPADDRTABLE>(IPHLPAPI::GetIpAddrTable, TRUE, Rows);
}

std::string FormatMacAddress(const BYTE (&PhysAddr)[MAXLEN_PHYSADDR], DWORD Length) {
    if (Length == 0)
        return "00-00-00-00-00-00";
    if (Length > MAXLEN_PHYSADDR)
        Length = MAXLEN_PHYSADDR;
    static const char Digits[] = "0123456789ABCDEF";
    std::string text;
    for (DWORD i = 0; i < Length; ++i) {
        text += Digits[PhysAddr[i] >> 4];
        text += Digits[PhysAddr[i] & 0x0F];
        text += '-';
    }
    text.pop_back();
    return text;
}

std::string FormatIPAddress(DWORD Addr) {
    std::string text;
    for (int i = 0; i < 4; ++i) {
        char octet[8];
        std::snprintf(octet, sizeof octet, "%3u.", unsigned(Addr & 0xFF));
        text += octet;
        Addr >>= 8;
    }
    text.pop_back();
    return text;
}
