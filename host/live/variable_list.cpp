/*
 * Gathers the variables that gauges read, merges them into one line per variable, and moves a
 * single variable by steps. variable_lines joins the id lists that variables_read makes for each
 * gauge, then adds name, value and held state; readers_text words the readers it collected. A
 * nudge reads the store but writes through set_variable.
 */
#include "live/variable_list.h"

#include <algorithm>
#include <map>

#include "core/element_kind.h"
#include "live/author_names.h"
#include "live/host_names.h"

namespace live {

std::vector<int32_t> variables_read(const core::Gauge& gauge) {
    std::vector<int32_t> ids = gauge.module_variables();
    for (const core::PlacedElement& e : gauge.elements())
        core::for_each_source(*e.element, [&](const ModuleVar& source) {
            if (source.id != 0) ids.push_back(source.id);
        });
    std::sort(ids.begin(), ids.end());
    // unique drops only neighbouring duplicates, so the sort has to come first.
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return ids;
}

std::string readers_text(const VariableLine& line) {
    std::vector<std::pair<std::string_view, int>> counted; // by name, in the order first given
    for (const core::Gauge* gauge : line.readers) {
        auto same = std::find_if(counted.begin(), counted.end(), [&](const auto& c) { return c.first == gauge->name(); });
        if (same == counted.end()) counted.emplace_back(gauge->name(), 1);
        else ++same->second;
    }
    std::string text;
    for (auto [name, placements] : counted) {
        if (!text.empty()) text += ", ";
        text += name;
        if (placements > 1) text += " \xD7" + std::to_string(placements);
    }
    return text;
}

std::vector<VariableLine> variable_lines(const LivePanel& live, std::span<const PlacedGauge> gauges) {
    std::map<int32_t, VariableLine> lines;
    for (const PlacedGauge& placed : gauges) {
        for (int32_t id : variables_read(*placed.gauge)) {
            VariableLine& line = lines[id];
            line.id = id;
            // An id comes once from each call of variables_read, so a placement adds itself once.
            // A gauge placed twice is in the list twice, which readers_text turns into a count.
            line.readers.push_back(placed.gauge);
        }
    }
    std::vector<VariableLine> result;
    result.reserve(lines.size());
    for (auto& [id, line] : lines) {
        line.name = variable_name(id);
        // Runs only while the host has no name for the id, and stops at the first reader whose
        // names give one. The pointer leads into the names author_names refers to, not to a copy,
        // so it is good only as long as they are.
        for (size_t i = 0; line.name == nullptr && i < line.readers.size(); ++i) {
            const AuthorNames& names = author_names(line.readers[i]->module());
            if (auto named = names.variables.find(id); named != names.variables.end()) line.name = named->second.c_str();
        }
        line.value = live.variables().get(id);
        line.held = live.held(id);
        result.push_back(std::move(line));
    }
    return result;
}

double nudge_step(LivePanel& live, int32_t id) {
    if (variable_name(id) != nullptr) return variable_step(id);
    for (const auto& gauge : live.panel().gauges()) {
        const AuthorNames& names = author_names(gauge->module());
        if (auto step = names.steps.find(id); step != names.steps.end()) return step->second;
    }
    double range = live.range_seen(id);
    // Values seen over a range of 250 give a step of 2.5. A range of 0 would give a step of 0, and
    // nudging would do nothing, hence the 1.
    return range > 0 ? range / 100 : 1;
}

void nudge_variable(LivePanel& live, int32_t id, int steps) {
    live.set_variable(id, live.variables().get(id) + steps * nudge_step(live, id));
}

} // namespace live
