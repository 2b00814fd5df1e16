#pragma once
// The two IP Helper functions the statistics read, and the row arrays they are
// copied into. The functions are replaceable so that tests can script them.

#include <windows.h>
#include <iphlpapi.h>

#include <vector>

using TMIBIfArray = std::vector<MIB_IFROW>;
using TMibIPAddrArray = std::vector<MIB_IPADDRROW>;

namespace IPHLPAPI {

using TGetIfTable = DWORD(WINAPI*)(PMIB_IFTABLE Table, PULONG Size, BOOL Order);
using TGetIpAddrTable = DWORD(WINAPI*)(PMIB_IPADDRTABLE Table, PULONG Size, BOOL Order);

// Default to the real functions of iphlpapi.dll.
extern TGetIfTable GetIfTable;
extern TGetIpAddrTable GetIpAddrTable;

}  // namespace IPHLPAPI
