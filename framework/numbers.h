// Number helpers of the modules. There is no C library in a module, so these
// are plain integer and floating-point code.
#pragma once

#include "abi.h"

// Truncates toward zero to a 32-bit signed integer. NaN gives 0; values beyond
// the int32 range give its nearest end (a bare cast is undefined there).
constexpr int32_t to_int32(double v) {
    if (v != v) return 0;
    if (v >= 2147483647.0) return INT32_MAX;
    if (v <= -2147483648.0) return INT32_MIN;
    return static_cast<int32_t>(v);
}

// How a count of hundredths exactly halfway between two integers is taken.
enum class Halves { up, to_even }; // up: toward +infinity (-1.125 gives -112)

// The integer nearest to the exact value of v × 100: what a readout means by
// "to the nearest hundredth". The double product v * 100 would round first and
// can land on a half that v is not at (1.07499999... * 100 gives 107.5), so
// this works on v's bits: |v| is m × 2^-shift exactly, with m below 2^53, so
// m × 100 fits 64 bits and its remainder below 2^shift says exactly whether
// the value lies below, at or above the half. Integer shifts and compares
// only, no division or conversion from libgcc, no dependence on the FPU. NaN
// gives 0; a count beyond the int32 range gives its nearest end.
constexpr int32_t nearest_hundredths(double v, Halves halves) {
    uint64_t bits = __builtin_bit_cast(uint64_t, v);
    bool negative = (bits >> 63) != 0;
    int32_t exponent = int32_t(bits >> 52) & 0x7FF;
    uint64_t mantissa = bits & ((uint64_t{1} << 52) - 1);
    int32_t end = negative ? INT32_MIN : INT32_MAX;
    if (exponent == 0x7FF) return mantissa != 0 ? 0 : end;
    if (exponent == 0) exponent = 1; // subnormal: no hidden bit
    else mantissa |= uint64_t{1} << 52;
    int32_t shift = 1075 - exponent; // |v| = mantissa / 2^shift
    if (shift < 28) return end;      // |v| of 2^25 or more: far beyond 2^31 hundredths
    if (shift > 61) return 0;        // m × 100 below 2^60, under the half 2^(shift-1)
    uint64_t product = mantissa * 100;
    uint64_t count = product >> shift;
    uint64_t rest = product & ((uint64_t{1} << shift) - 1);
    uint64_t half = uint64_t{1} << (shift - 1);
    bool at_half = rest == half;
    if (rest > half || (at_half && (halves == Halves::up ? !negative : (count & 1) != 0))) ++count;
    if (negative) return count >= uint64_t{1} << 31 ? INT32_MIN : -int32_t(count);
    return count > uint64_t{INT32_MAX} ? INT32_MAX : int32_t(count);
}

constexpr double magnitude(double v) { return v < 0 ? -v : v; }
