/*
 * Writes a panel's state to a stream as lines of text, walking the placed gauges in the order
 * given, then the variable store, then the readout. Each gauge gives a line of placement and
 * sizes, a further line if it is stopped, and one line for each element its elements() holds.
 * Nothing is kept between calls.
 */
#include "live/state_dump.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "core/element_kind.h"
#include "core/number_text.h"

namespace live {
namespace {

std::string number(double v) {
    // Nine significant digits hide the rounding noise of a double: 0.1 + 0.2 comes out as 0.3. The
    // longest finite result, such as -1.23456789e-308, takes 16 characters and its NUL, well
    // inside the buffer.
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", v);
    return text;
}

void write_element(std::ostream& out, const char* gauge, const core::PlacedElement& e) {
    out << "element " << gauge << ' ' << e.index << ' ' << core::element_kind(e.kind).word;
    switch (e.kind) {
    case kString:
        out << " value " << number(e.string_value) << " returned " << number(e.returned) << " text \"" << e.text_shown()
            << '"';
        break;
    case kIcon: out << " value " << number(e.value_x) << " image " << e.shown_resource_id(); break;
    case kMovingImage:
        out << " value " << number(e.value_x) << ' ' << number(e.value_y) << " offset " << number(e.offset_x) << ' '
            << number(e.offset_y);
        break;
    case kSlider:
        out << " value " << number(e.value_x) << ' ' << number(e.value_y) << " position " << number(e.slider_x) << ' '
            << number(e.slider_y);
        break;
    case kStaticImage: break;
    }
    out << '\n';
}

} // namespace

void write_state(std::ostream& out, LivePanel& live, std::span<const PlacedGauge> gauges) {
    for (const PlacedGauge& placed : gauges) {
        const core::Gauge& g = *placed.gauge;
        core::Size shown = g.display_size(), background = g.background_size();
        out << "gauge " << g.name() << " panel " << placed.x << ' ' << placed.y << ' ' << shown.width << ' '
            << shown.height << " background " << background.width << ' ' << background.height << '\n';
        if (g.stopped()) out << "stopped " << g.name() << ": " << g.last_failure() << '\n';
        for (const core::PlacedElement& e : g.elements()) write_element(out, g.name(), e);
    }
    // Sorting needs pairs that can be moved about, so it works on a copy. In order of id, two
    // dumps of the same state compare line by line, however the store iterates.
    std::vector<std::pair<int32_t, double>> variables(live.panel().variables().all().begin(),
                                                      live.panel().variables().all().end());
    std::sort(variables.begin(), variables.end());
    for (auto [id, value] : variables) out << "var " << core::hex(id) << ' ' << number(value) << '\n';
    for (const ReadoutEntry& entry : live.readout().entries()) out << "event " << describe(entry) << '\n';
}

} // namespace live
