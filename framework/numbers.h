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

// Nearest integer of a value, an exact half going up (toward +infinity).
// Beyond the int32 range, like to_int32, its nearest end.
constexpr int32_t round_half_up(double v) {
    int32_t n = to_int32(v);
    double frac = v - n;
    if (frac >= 0.5 && n != INT32_MAX) return n + 1;
    if (frac < -0.5 && n != INT32_MIN) return n - 1;
    return n;
}

// Nearest integer of a value, an exact half going to the even neighbour.
// Beyond the int32 range, like to_int32, its nearest end.
constexpr int32_t round_half_even(double v) {
    int32_t n = to_int32(v);
    double frac = v - n; // exact for |v| < 2^31
    double away = frac < 0 ? -frac : frac;
    int32_t step = frac < 0 ? -1 : 1;
    if (n == (step < 0 ? INT32_MIN : INT32_MAX)) return n;
    if (away > 0.5 || (away == 0.5 && (n % 2) != 0)) return n + step;
    return n;
}

constexpr double magnitude(double v) { return v < 0 ? -v : v; }
