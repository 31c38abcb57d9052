// The gauge header: name, default size, element tree and the seven lifecycle routines.
#pragma once

#include "abi.h"
#include "elements.h"

constexpr int32_t kGaugeHeaderVersion = 0x262;

struct GaugeHeader {
    int32_t version;
    const char* name;
    ElementHeader** element_list; // cell holding the root element
    uint32_t(GAUGE_CALL* query)();
    void(GAUGE_CALL* install)(ResourceHandle resources);
    void(GAUGE_CALL* initialize)();
    void(GAUGE_CALL* update)();
    void(GAUGE_CALL* generate)(int32_t phase);
    void(GAUGE_CALL* draw)();
    void(GAUGE_CALL* kill)();
    int32_t reserved;
    int32_t default_size_mm;
    int32_t further[9];
};

GAUGE_LAYOUT(GaugeHeader, version, 0);
GAUGE_LAYOUT(GaugeHeader, name, 4);
GAUGE_LAYOUT(GaugeHeader, element_list, 8);
GAUGE_LAYOUT(GaugeHeader, query, 12);
GAUGE_LAYOUT(GaugeHeader, install, 16);
GAUGE_LAYOUT(GaugeHeader, initialize, 20);
GAUGE_LAYOUT(GaugeHeader, update, 24);
GAUGE_LAYOUT(GaugeHeader, generate, 28);
GAUGE_LAYOUT(GaugeHeader, draw, 32);
GAUGE_LAYOUT(GaugeHeader, kill, 36);
GAUGE_LAYOUT(GaugeHeader, reserved, 40);
GAUGE_LAYOUT(GaugeHeader, default_size_mm, 44);
GAUGE_LAYOUT(GaugeHeader, further, 48);
GAUGE_SIZE(GaugeHeader, 84);

// Each module defines its one header (see routines.h); Linkage names it.
extern GaugeHeader gauge_header;
