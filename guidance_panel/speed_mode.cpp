// IAS/Mach speed mode: the SEL button, the IAS SELECT button under the IAS/M
// window and the rule that lights that button's SELECT light.
//
// The SELECT light's state is the value field of the light's own variable: the
// host overwrites it at the start of every element update, the light rule may
// then set it, and between updates the IAS SELECT button reads and sets it.
#include "guidance_panel.h"

constexpr int32_t kIasSelectEngage = 0x10240;
constexpr int32_t kIasSelectRelease = 0x10241;
constexpr int32_t kMachSelectEngage = 0x1023D;
constexpr int32_t kMachSelectRelease = 0x1023E;

static double& light_state() { return ias_select_light.source.value; }

// Switches the speed mode and hands an engaged speed function over to the new
// mode, release first. AP engagement plays no part.
int32_t GAUGE_CALL sel_button(MousePoint*, uint32_t) {
    if (speed_mode == kIasMode) {
        speed_mode = kMachMode;
        if (is_on(module_value(kIasSelectState))) {
            send_event(kIasSelectRelease);
            send_event(kMachSelectEngage);
        }
    } else if (speed_mode == kMachMode) {
        speed_mode = kIasMode;
        if (is_on(module_value(kMachSelectState))) {
            send_event(kMachSelectRelease);
            send_event(kIasSelectEngage);
        }
    }
    return 1;
}

// With AP engaged: from an unlit light, engages the shown mode's function and
// lights it; from a lit light with either function on, releases both.
int32_t GAUGE_CALL ias_select_button(MousePoint*, uint32_t) {
    if (ap_engagement() != 1) return 1;
    if (light_state() == 0.0 && speed_mode == kIasMode) {
        send_event(kIasSelectEngage);
        light_state() = 1.0;
    } else if (light_state() == 0.0 && speed_mode == kMachMode) {
        send_event(kMachSelectEngage);
        light_state() = 1.0;
    } else if (is_on(module_value(kIasSelectState)) || is_on(module_value(kMachSelectState))) {
        send_event(kIasSelectRelease);
        send_event(kMachSelectRelease);
        light_state() = 0.0;
    }
    return 1;
}

// Lit while AP is engaged and exactly one speed function is on; unlit when AP
// is off or both are off. Any other combination keeps the host's value.
double GAUGE_CALL ias_select_light_rule(ModuleVar* light) {
    const int32_t ap = ap_engagement();
    const double ias = module_value(kIasSelectState);
    const double mach = module_value(kMachSelectState);
    if (ap == 1 && is_off(ias) && is_off(mach)) light->value = 0.0;
    else if (ap == 1 && is_on(ias) && is_off(mach)) light->value = 1.0;
    else if (ap == 1 && is_off(ias) && is_on(mach)) light->value = 1.0;
    else if (ap == 0) light->value = 0.0;
    return light->value;
}
