// What the flight guidance panel's files share: the gauge state, the eleven
// module variables, and the elements whose variables the controls read.
#pragma once

#include "elements.h"
#include "module_binding.h"
#include "mouse_rect.h"
#include "numbers.h"

// Which setting the IAS/M window shows and the IAS knob adjusts. Starts as IAS
// when the module is loaded and is changed only by the SEL button.
enum SpeedMode : int32_t { kIasMode = 0, kMachMode = 1 };
extern int32_t speed_mode;

// Frames shown by the three knobs, 0 to 11: steps turned since the last initialize.
extern int32_t ias_knob_counter;
extern int32_t hdg_knob_counter;
extern int32_t alt_knob_counter;

// The standalone module variables, in the order they are registered and refreshed.
// They are refreshed after the element update, so readers see the previous update.
enum ModuleVarSlot {
    kAltSelectState,  // 0x6C, what the ALT SELECT light shows
    kHdgSelectState,  // 0x6A, what the HDG SELECT light shows
    kApEngaged,       // 0x67, what the AP light shows
    kNavState,        // 0x69
    kUnusedVar6F,     // 0x6F, nothing on this panel
    kAprState,        // 0x70
    kBcState,         // 0x71
    kIasSelectState,  // 0x73, no light of its own
    kMachSelectState, // 0x75, no light of its own
    kIasSetting,      // 0x74
    kMachSetting,     // 0x76
    kModuleVarCount,
};
extern ModuleVar module_vars[kModuleVarCount];

inline double module_value(ModuleVarSlot slot) { return module_vars[slot].value; }

// AP engagement truncated toward zero: 1 engaged, 0 not, anything else neither.
inline int32_t ap_engagement() { return to_int32(module_value(kApEngaged)); }

// A speed function's state: on is exactly 1.0, off is 0, anything else neither.
inline bool is_on(double state) { return state == 1.0; }
inline bool is_off(double state) { return state == 0.0; }

// The LVL light's own variable 0x68 is what the LVL button reads.
extern IconElement lvl_light;
// The SELECT light under the IAS/M window keeps its state in its own variable's value.
extern IconElement ias_select_light;

// Every control sends its key events with the value 1.
inline void send_event(int32_t event_id) { host().trigger_key_event(event_id, 1); }

// The gauge header's element-list cell, holding the panel face.
extern ElementHeader* element_list;
extern const MouseRect mouse_areas[];

// Speed-mode logic, used by the element tree and the mouse list.
double GAUGE_CALL ias_select_light_rule(ModuleVar* light_state);
int32_t GAUGE_CALL sel_button(MousePoint*, uint32_t);
int32_t GAUGE_CALL ias_select_button(MousePoint*, uint32_t);
