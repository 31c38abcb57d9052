#include "live/host_names.h"

#include <cstdio>

#include "sim/sim_numbers.h"

namespace live {
namespace {

struct Name {
    int32_t id;
    const char* text;
};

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

constexpr int32_t engine_2(int32_t engine_1_token) { return engine_1_token + sim::var::engine_stride; }

constexpr Name variables[] = {
    {sim::var::placeholder, "placeholder"},
    {sim::var::course_setting, "course setting"},
    {sim::var::ap_engaged, "AP engaged"},
    {sim::var::lvl, "LVL"},
    {sim::var::nav, "NAV"},
    {sim::var::hdg_select, "HDG SELECT"},
    {sim::var::heading_setting, "heading setting"},
    {sim::var::alt_select, "ALT SELECT"},
    {sim::var::altitude_setting, "altitude setting"},
    {sim::var::apr, "APR"},
    {sim::var::bc, "BC"},
    {sim::var::yd, "YD"},
    {sim::var::ias_select, "IAS SELECT"},
    {sim::var::ias_setting, "IAS setting"},
    {sim::var::mach_select, "Mach SELECT"},
    {sim::var::mach_setting, "Mach setting"},
    {sim::var::vertical_speed_setting, "V/S setting"},
    {sim::var::ats, "ATS"},
    {sim::var::readout_constant, "readout constant"},
    {sim::var::sat, "SAT"},
    {sim::var::tat, "TAT"},
    {sim::var::throttle_lever_1, "engine 1 throttle lever"},
    {sim::var::n1_1, "engine 1 N1"},
    {sim::var::n2_1, "engine 1 N2"},
    {sim::var::epr_1, "engine 1 EPR"},
    {sim::var::tgt_1, "engine 1 TGT"},
    {engine_2(sim::var::throttle_lever_1), "engine 2 throttle lever"},
    {engine_2(sim::var::n1_1), "engine 2 N1"},
    {engine_2(sim::var::n2_1), "engine 2 N2"},
    {engine_2(sim::var::epr_1), "engine 2 EPR"},
    {engine_2(sim::var::tgt_1), "engine 2 TGT"},
};

template <size_t N>
const char* find(const Name (&table)[N], int32_t id) {
    for (const Name& name : table)
        if (name.id == id) return name.text;
    return nullptr;
}

} // namespace

const char* key_event_name(int32_t id) { return find(key_events, id); }

const char* variable_name(int32_t id) { return find(variables, id); }

std::string describe_variable(int32_t id) {
    char text[96];
    const char* name = variable_name(id);
    if (name) std::snprintf(text, sizeof text, "0x%X %s", static_cast<unsigned>(id), name);
    else std::snprintf(text, sizeof text, "0x%X", static_cast<unsigned>(id));
    return text;
}

} // namespace live
