#pragma once
// Scripted stand-ins for the two IP Helper functions: each test says what the
// size call and the table call give, and sees how often each was made.

#include "stats/IPHLPAPI.h"

#include <cstring>
#include <string>
#include <vector>

namespace fake {

struct Script {
    DWORD FirstResult = ERROR_INSUFFICIENT_BUFFER;
    DWORD SecondResult = NO_ERROR;
    ULONG ExtraSize = 0;   // added to the size the first call reports
    ULONG ShrinkSize = 0;  // taken off it (a size that is too small)
    int SizeCalls = 0;
    int TableCalls = 0;
    BOOL LastOrder = -1;
};

inline Script IfScript;
inline Script AddrScript;
inline std::vector<MIB_IFROW> IfRows;
inline std::vector<MIB_IPADDRROW> AddrRows;

template <typename Table, typename Row>
DWORD Serve(Script& S, const std::vector<Row>& Rows, Table* Buffer, PULONG Size, BOOL Order) {
    S.LastOrder = Order;
    const ULONG needed = ULONG(sizeof(DWORD) + Rows.size() * sizeof(Row) + S.ExtraSize - S.ShrinkSize);
    if (*Size == 0) {
        ++S.SizeCalls;
        if (S.FirstResult == ERROR_INSUFFICIENT_BUFFER)
            *Size = needed;
        return S.FirstResult;
    }
    ++S.TableCalls;
    if (S.SecondResult != NO_ERROR)
        return S.SecondResult;
    if (*Size < sizeof(DWORD) + Rows.size() * sizeof(Row)) {
        *Size = ULONG(sizeof(DWORD) + Rows.size() * sizeof(Row));
        return ERROR_INSUFFICIENT_BUFFER;
    }
    Buffer->dwNumEntries = DWORD(Rows.size());
    if (!Rows.empty())
        std::memcpy(Buffer->table, Rows.data(), Rows.size() * sizeof(Row));
    return NO_ERROR;
}

inline DWORD WINAPI GetIfTable(PMIB_IFTABLE Table, PULONG Size, BOOL Order) {
    return Serve(IfScript, IfRows, Table, Size, Order);
}

inline DWORD WINAPI GetIpAddrTable(PMIB_IPADDRTABLE Table, PULONG Size, BOOL Order) {
    return Serve(AddrScript, AddrRows, Table, Size, Order);
}

inline MIB_IFROW IfRow(DWORD Index, const std::string& Descr = "eth", DWORD In = 0, DWORD Out = 0,
                       std::vector<BYTE> Mac = {0x02, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E}, DWORD Speed = 0) {
    MIB_IFROW row{};
    row.dwIndex = Index;
    row.dwSpeed = Speed;
    row.dwInOctets = In;
    row.dwOutOctets = Out;
    row.dwPhysAddrLen = DWORD(Mac.size());
    std::memcpy(row.bPhysAddr, Mac.data(), Mac.size() < 8 ? Mac.size() : 8);
    std::memcpy(row.bDescr, Descr.data(), Descr.size() < 256 ? Descr.size() : 256);
    row.dwDescrLen = DWORD(Descr.size());
    return row;
}

inline MIB_IPADDRROW AddrRow(DWORD Index, BYTE A, BYTE B, BYTE C, BYTE D) {
    MIB_IPADDRROW row{};
    row.dwIndex = Index;
    row.dwAddr = DWORD(A) | DWORD(B) << 8 | DWORD(C) << 16 | DWORD(D) << 24;
    return row;
}

// Installs the fakes with empty tables for a test's lifetime, and puts the
// real functions back afterwards.
class Tables {
public:
    Tables() {
        IfScript = {};
        AddrScript = {};
        IfRows.clear();
        AddrRows.clear();
        IPHLPAPI::GetIfTable = fake::GetIfTable;
        IPHLPAPI::GetIpAddrTable = fake::GetIpAddrTable;
    }
    ~Tables() {
        IPHLPAPI::GetIfTable = Real.first;
        IPHLPAPI::GetIpAddrTable = Real.second;
    }

private:
    std::pair<IPHLPAPI::TGetIfTable, IPHLPAPI::TGetIpAddrTable> Real{IPHLPAPI::GetIfTable, IPHLPAPI::GetIpAddrTable};
};

}  // namespace fake
