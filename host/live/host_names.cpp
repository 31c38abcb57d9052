/*
 * Two constant tables, one of key events and one of simulator variables, are searched by id
 * through one template, and the public functions turn the row found into a name, a step or a
 * labelled number. Nothing is stored between calls, so their order is free. An id without a row is
 * no error: its name is null, its step 1 and its description the bare hex number. The readout's
 * describe() builds its lines from these.
 */
#include "live/host_names.h"

#include <cstdio>

#include "core/number_text.h"
#include "sim/host_units.h"
#include "sim/sim_numbers.h"

namespace live {
namespace {

struct Name {
    int32_t id;
    const char* text;
};

// Searched from the top: if two rows had the same id, the lower one would never be found.
// Otherwise the order of rows is free.
constexpr Name key_events[] = {
    {sim::key::ap_toggle, "AP button"},
    {sim::key::ats_toggle, "ATS button"},
    {sim::key::nav_toggle, "NAV button"},
    {sim::key::apr_toggle, "APR button"},
    {sim::key::bc_toggle, "BC button"},
    {sim::key::yd_toggle, "YD button"},
    {sim::key::alt_select_engage, "ALT SELECT engage"},
    {sim::key::alt_select_release, "ALT SELECT release"},
    {sim::key::hdg_select_engage, "HDG SELECT engage"},
    {sim::key::hdg_select_release, "HDG SELECT release"},
    {sim::key::lvl_engage, "LVL engage"},
    {sim::key::lvl_release, "LVL release"},
    {sim::key::ias_select_engage, "IAS SELECT engage"},
    {sim::key::ias_select_release, "IAS SELECT release"},
    {sim::key::mach_select_engage, "Mach SELECT engage"},
    {sim::key::mach_select_release, "Mach SELECT release"},
    {sim::key::ias_up, "IAS knob, right half"},
    {sim::key::ias_down, "IAS knob, left half"},
    {sim::key::mach_up, "IAS knob, right half (Mach)"},
    {sim::key::mach_down, "IAS knob, left half (Mach)"},
    {sim::key::heading_up, "HDG knob, right half"},
    {sim::key::heading_down, "HDG knob, left half"},
    {sim::key::altitude_up, "ALT knob, right half"},
    {sim::key::altitude_down, "ALT knob, left half"},
    {sim::key::vertical_speed_up, "V/S wheel, UP"},
    {sim::key::vertical_speed_down, "V/S wheel, DN"},
    {sim::key::course_down, "course knob, left half"},
    {sim::key::course_up, "course knob, right half"},
    {sim::key::throttle_1_set, "engine 1 throttle set"},
    {sim::key::throttle_2_set, "engine 2 throttle set"},
};

// Engine 2's variable lies a fixed stride above engine 1's, so the table can derive its ids. It
// has to be constexpr, as the constexpr table below calls it.
constexpr int32_t engine_2(int32_t engine_1_token) { return engine_1_token + sim::var::engine_stride; }

// Each with the step that + and - move it by in the variable panel: one unit
// of what its display shows (1 %, 0.01 EPR, 1 degree), 100 for the altitude
// and V/S settings, 1 for a flag.
struct Variable {
    int32_t id;
    const char* text;
    // In the units the variable is stored in, which is why the table passes some display steps
    // through a sim conversion.
    double step;
};

constexpr Variable variables[] = {
    {sim::var::placeholder, "placeholder", 1},
    {sim::var::course_setting, "course setting", 1},
    {sim::var::ap_engaged, "AP engaged", 1},
    {sim::var::lvl, "LVL", 1},
    {sim::var::nav, "NAV", 1},
    {sim::var::hdg_select, "HDG SELECT", 1},
    {sim::var::heading_setting, "heading setting", 1},
    {sim::var::alt_select, "ALT SELECT", 1},
    {sim::var::altitude_setting, "altitude setting", 100},
    {sim::var::apr, "APR", 1},
    {sim::var::bc, "BC", 1},
    {sim::var::yd, "YD", 1},
    {sim::var::ias_select, "IAS SELECT", 1},
    {sim::var::ias_setting, "IAS setting", 1},
    {sim::var::mach_select, "Mach SELECT", 1},
    {sim::var::mach_setting, "Mach setting", 0.01},
    {sim::var::vertical_speed_setting, "V/S setting", 100},
    {sim::var::ats, "ATS", 1},
    {sim::var::readout_constant, "readout constant", 1},
    {sim::var::sat, "SAT", 1},
    {sim::var::tat, "TAT", sim::tat_units(1)},
    {sim::var::throttle_lever_1, "engine 1 throttle lever", sim::percent_units(1)},
    {sim::var::n1_1, "engine 1 N1", sim::percent_units(1)},
    {sim::var::n2_1, "engine 1 N2", sim::percent_units(1)},
    {sim::var::epr_1, "engine 1 EPR", sim::epr_units(0.01)},
    {sim::var::tgt_1, "engine 1 TGT", sim::tgt_units(1)},
    {engine_2(sim::var::throttle_lever_1), "engine 2 throttle lever", sim::percent_units(1)},
    {engine_2(sim::var::n1_1), "engine 2 N1", sim::percent_units(1)},
    {engine_2(sim::var::n2_1), "engine 2 N2", sim::percent_units(1)},
    {engine_2(sim::var::epr_1), "engine 2 EPR", sim::epr_units(0.01)},
    {engine_2(sim::var::tgt_1), "engine 2 TGT", sim::tgt_units(1)},
};

// Takes the array by reference so that N is deduced and a row added to a table is searched without
// further change. The row type needs only an `id`. The pointer returned leads into a static table,
// so it stays valid while the program runs.
template <class Entry, size_t N>
const Entry* find(const Entry (&table)[N], int32_t id) {
    for (const Entry& entry : table)
        if (entry.id == id) return &entry;
    return nullptr;
}

} // namespace

// The caller must test for null before making a string of it, as describe() does with "(unknown
// event)".
const char* key_event_name(int32_t id) {
    const Name* found = find(key_events, id);
    return found ? found->text : nullptr;
}

const char* variable_name(int32_t id) {
    const Variable* found = find(variables, id);
    return found ? found->text : nullptr;
}

double variable_step(int32_t id) {
    const Variable* found = find(variables, id);
    // A step of 0 would leave + and - without effect on a variable that has no row.
    return found ? found->step : 1;
}

std::string describe_variable(int32_t id) {
    const char* name = variable_name(id);
    // The string from hex comes first, so that each + joins strings; ' ' + name by itself would be
    // pointer arithmetic.
    return name ? core::hex(id) + ' ' + name : core::hex(id);
}

} // namespace live
