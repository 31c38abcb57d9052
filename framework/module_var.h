// A simulator variable as a module sees it: the host's number and its current value.
#pragma once

#include "abi.h"

struct ModuleVar {
    int32_t id;             // host's variable number; 0 = no variable
    uint32_t host_words[2]; // host-owned
    double value;           // current value in the host's units
    double host_value;      // host-owned
};

GAUGE_LAYOUT(ModuleVar, id, 0);
GAUGE_LAYOUT(ModuleVar, host_words, 4);
GAUGE_LAYOUT(ModuleVar, value, 16);
GAUGE_LAYOUT(ModuleVar, host_value, 24);
GAUGE_SIZE(ModuleVar, 32);

// A source variable slot that reads nothing.
constexpr ModuleVar no_variable = {};

constexpr ModuleVar variable(int32_t id) { return ModuleVar{.id = id}; }
