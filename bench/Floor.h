#pragma once
// The least that any traffic monitor must do.
#include <windows.h>

#include <iphlpapi.h>

#include <cstdlib>

// One bare two-call read of the real interface table; the number of its rows, 0 when it fails.
inline int ReadTableBare() {
    ULONG size = 0;
    GetIfTable(nullptr, &size, FALSE);
    auto* table = static_cast<MIB_IFTABLE*>(std::malloc(size));
    const int rows = table && GetIfTable(table, &size, FALSE) == NO_ERROR ? table->dwNumEntries : 0;
    std::free(table);
    return rows;
}
