#include "app/Figures.h"

#include "stats/TrafficUnit.h"

std::string FormatOctetRate(std::uint32_t OctetsPerSecond, std::uint8_t DataFormat) {
    return FormatBitRate(std::uint64_t{OctetsPerSecond} * 8, DataFormat);
}

std::string FormatBitRate(std::uint64_t BitsPerSecond, std::uint8_t DataFormat) {
    switch (DataFormat) {
    case 0: return FormatBytes(BitsPerSecond / 8);
    case 1: return FormatBits(BitsPerSecond);
    default: return "--";
    }
}
