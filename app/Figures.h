#pragma once
// Rates as text in a data format of the settings: in bytes, in bits, or "--" for an unknown format.
#include <cstdint>
#include <string>

std::string FormatOctetRate(std::uint32_t OctetsPerSecond, std::uint8_t DataFormat);
std::string FormatBitRate(std::uint64_t BitsPerSecond, std::uint8_t DataFormat);
