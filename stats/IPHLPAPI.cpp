/*
 * Points both replaceable table readers at the real system functions.
 */
#include "stats/IPHLPAPI.h"

namespace IPHLPAPI {

TGetIfTable GetIfTable = ::GetIfTable;
TGetIpAddrTable GetIpAddrTable = ::GetIpAddrTable;

}  // namespace IPHLPAPI
