#pragma once
// Fetching the interface and address tables into row arrays, and the text
// forms of MAC and IPv4 addresses.

#include "stats/IPHLPAPI.h"

#include <string>

// Each fills Rows with the table, or leaves Rows as it was when the table
// cannot be read or has no row. Success shows as a non-empty array.
void GetIfTableArray(TMIBIfArray& Rows);
void GetIpAddrTableArray(TMibIPAddrArray& Rows);

// "02-1A-2B-3C-4D-5E"; "00-00-00-00-00-00" for no valid byte. A length above
// the 8 bytes of the field is taken as 8.
std::string FormatMacAddress(const BYTE (&PhysAddr)[MAXLEN_PHYSADDR], DWORD Length);

// Four octets, each right-aligned in three characters: " 10.  0.  0.  1".
// Addr is in network byte order, as the address table stores it.
std::string FormatIPAddress(DWORD Addr);
