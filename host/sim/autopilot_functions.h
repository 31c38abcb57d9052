// The autopilot panel's functions: each an on/off state that the panel's
// lights show, and whether it works only while the autopilot is engaged.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "sim_numbers.h"

namespace sim {

enum class Function { ap, ats, nav, apr, bc, yd, lvl, alt_select, hdg_select, ias_select, mach_select, count };

constexpr std::size_t index(Function f) { return static_cast<std::size_t>(f); }

struct FunctionRule {
    Function function;
    int32_t variable;
    bool needs_ap; // refused while the AP is off, dropped when it is released
};

// In the order of Function, so a function's rule is function_rules[index(f)].
constexpr std::array<FunctionRule, index(Function::count)> function_rules = {{
    {.function = Function::ap, .variable = var::ap_engaged, .needs_ap = false},
    {.function = Function::ats, .variable = var::ats, .needs_ap = false},
    {.function = Function::nav, .variable = var::nav, .needs_ap = true},
    {.function = Function::apr, .variable = var::apr, .needs_ap = true},
    {.function = Function::bc, .variable = var::bc, .needs_ap = true},
    {.function = Function::yd, .variable = var::yd, .needs_ap = false},
    {.function = Function::lvl, .variable = var::lvl, .needs_ap = true},
    {.function = Function::alt_select, .variable = var::alt_select, .needs_ap = true},
    {.function = Function::hdg_select, .variable = var::hdg_select, .needs_ap = true},
    {.function = Function::ias_select, .variable = var::ias_select, .needs_ap = true},
    {.function = Function::mach_select, .variable = var::mach_select, .needs_ap = true},
}};

constexpr bool rules_in_order() {
    for (std::size_t i = 0; i < function_rules.size(); ++i)
        if (index(function_rules[i].function) != i) return false;
    return true;
}
static_assert(rules_in_order());

} // namespace sim
