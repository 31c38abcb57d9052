// The variables behind the viewer's variable panel: every simulator variable
// the loaded gauges read (their elements' source variables and the module
// variables they bound), each with the host's name for it, its value in the
// store, whether it is held and which gauges read it.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "live/live_panel.h"
#include "live/panel_pointer.h"

namespace live {

struct VariableLine {
    int32_t id = 0;
    const char* name = nullptr; // the host's name, or null for one it has none for
    double value = 0;
    bool held = false;
    std::vector<const core::Gauge*> readers; // in the order given
};

// The variables one gauge reads, each once, in ascending order.
std::vector<int32_t> variables_read(const core::Gauge& gauge);

// Every variable `gauges` read, in ascending order of id.
std::vector<VariableLine> variable_lines(const LivePanel& live, std::span<const PlacedGauge> gauges);

// The gauges reading `line`, each named once in the order given, with its
// count of placements where there are several: "KORVAP, KORV_LUMO_MIRDOLA ×2"
// (in ISO-8859-1, as the host's texts are drawn).
std::string readers_text(const VariableLine& line);

// The variable moved by `steps` of the step that fits its units (host_names).
void nudge_variable(LivePanel& live, int32_t id, int steps);

} // namespace live
