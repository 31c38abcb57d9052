// The flight guidance panel "KORVAP": its state, its module variables and its
// lifecycle routines (mouse areas, knob reset, eleven module variables).
#include "guidance_panel.h"
#include "routines.h"

constinit int32_t speed_mode = kIasMode;

constinit int32_t ias_knob_counter = 0;
constinit int32_t hdg_knob_counter = 0;
constinit int32_t alt_knob_counter = 0;

// Every initialize shows the three knobs at frame 0, whatever the settings are.
static void reset_knob_counters() {
    ias_knob_counter = 0;
    hdg_knob_counter = 0;
    alt_knob_counter = 0;
}

constinit ModuleVar module_vars[kModuleVarCount] = {
    variable(0x6C), variable(0x6A), variable(0x67), variable(0x69), variable(0x6F), variable(0x70),
    variable(0x71), variable(0x73), variable(0x75), variable(0x74), variable(0x76),
};

constinit GaugeHeader gauge_header =
    declare_gauge<GaugeRoutines<mouse_areas, reset_knob_counters, module_vars, kModuleVarCount>>("KORVAP",
                                                                                                 &element_list, 370);
