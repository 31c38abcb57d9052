// What the engine display and the standby engine indicator read alike: the
// engine variables, their host units, and a ratio written in hundredths.
// How each gauge rounds is its own and stays in the gauge.
#pragma once

#include "abi.h"
#include "text.h"

// Engine variables; engine 2's token is always engine 1's plus 0x23.
constexpr int32_t kN1Engine1 = 0x87, kN1Engine2 = 0xAA;
constexpr int32_t kN2Engine1 = 0x88, kN2Engine2 = 0xAB;
constexpr int32_t kEprEngine1 = 0x8E, kEprEngine2 = 0xB1;
constexpr int32_t kTgtEngine1 = 0x90, kTgtEngine2 = 0xB3;
static_assert(kN1Engine2 == kN1Engine1 + 0x23 && kN2Engine2 == kN2Engine1 + 0x23 &&
              kEprEngine2 == kEprEngine1 + 0x23 && kTgtEngine2 == kTgtEngine1 + 0x23);

// Every engine readout carries this variable second; no text reads it.
constexpr int32_t kReadoutSecondVariable = 0x14F;

// Host units: the multiplication first, then the exact division by a power of two.
constexpr double spool_percent(double v) { return v * 100 / 16384; } // 16384 is 100 per cent
constexpr double tgt_degrees(double v) { return v * 860 / 16384; }   // 16384 is 860 degrees
constexpr double pressure_ratio(double v) { return v * 6.4 / 65536; } // 65536 is a ratio of 6.4

// Writes a count of hundredths as its integer digits, a point and two
// decimals: 112 gives "1.12", 5 gives "0.05", -5 gives "-0.05".
inline void format_hundredths(char* buffer, int32_t hundredths) {
    uint32_t size = hundredths < 0 ? 0u - uint32_t(hundredths) : uint32_t(hundredths);
    format_text(buffer, "%s%u.%02u", hundredths < 0 ? "-" : "", size / 100, size % 100);
}
