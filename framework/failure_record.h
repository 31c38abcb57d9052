// How an element reacts while one of the host's simulated failures is active.
#pragma once

#include "abi.h"

struct FailureRecord {
    int32_t key;    // host's failure number; 0 ends the list
    int32_t action; // what the host does to the element meanwhile
    uint32_t reserved;
};

GAUGE_LAYOUT(FailureRecord, key, 0);
GAUGE_LAYOUT(FailureRecord, action, 4);
GAUGE_LAYOUT(FailureRecord, reserved, 8);
GAUGE_SIZE(FailureRecord, 12);

constexpr FailureRecord end_of_failures = {};
