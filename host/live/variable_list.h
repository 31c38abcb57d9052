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
    // The host's name, else the author's (live/author_names.h), or null for none.
    const char* name = nullptr;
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

// How far + and - move a variable: one unit of what it shows for one the
// host names (host_names), else the step the author's names file of a
// loaded gauge gives, else a hundredth of the range its values have spread
// over while the panel ran, else 1.
double nudge_step(LivePanel& live, int32_t id);

// The variable moved by `steps` of nudge_step.
void nudge_variable(LivePanel& live, int32_t id, int steps);

} // namespace live
