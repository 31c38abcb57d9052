// The panel's mouse areas and what its buttons, knobs and V/S wheel send.
#include "guidance_panel.h"
#include "knob_counter.h"

constexpr int32_t kApToggle = 0x1002C;
constexpr int32_t kAtsToggle = 0x10144;
constexpr int32_t kNavToggle = 0x100C1;
constexpr int32_t kAprToggle = 0x100BC;
constexpr int32_t kBcToggle = 0x100C0;
constexpr int32_t kYdToggle = 0x10101;
constexpr int32_t kAltSelectEngage = 0x10237;
constexpr int32_t kAltSelectRelease = 0x10238;
constexpr int32_t kHdgSelectEngage = 0x1023A;
constexpr int32_t kHdgSelectRelease = 0x1023B;
constexpr int32_t kLvlEngage = 0x10111;
constexpr int32_t kLvlRelease = 0x10119;
constexpr int32_t kIasIncrease = 0x10168;
constexpr int32_t kIasDecrease = 0x10169;
constexpr int32_t kMachIncrease = 0x1017C;
constexpr int32_t kMachDecrease = 0x1017D;
constexpr int32_t kHeadingIncrease = 0x10157;
constexpr int32_t kHeadingDecrease = 0x10158;
constexpr int32_t kAltitudeIncrease = 0x10164;
constexpr int32_t kAltitudeDecrease = 0x10165;
constexpr int32_t kVerticalSpeedUp = 0x10166;
constexpr int32_t kVerticalSpeedDown = 0x10167;

// A plain button or a wheel half: one event per click or repeat.
template <int32_t Event>
static int32_t GAUGE_CALL press(MousePoint*, uint32_t);
// Guarded toggles: engage or release, by their own state and AP engagement.
static int32_t GAUGE_CALL alt_select_button(MousePoint*, uint32_t);
static int32_t GAUGE_CALL hdg_select_button(MousePoint*, uint32_t);
static int32_t GAUGE_CALL lvl_button(MousePoint*, uint32_t);
// The IAS knob's halves choose their event by speed mode.
template <void (*Step)(int32_t&), int32_t IasEvent, int32_t MachEvent>
static int32_t GAUGE_CALL ias_knob_half(MousePoint*, uint32_t);

constexpr uint32_t kClick = kMouseLeftClick;
constexpr uint32_t kHeld = kMouseLeftClick | kMouseLeftRepeat;

constinit const MouseRect mouse_areas[] = {
    mouse_parent(0, 0, 0, 0, 0xA402),
    // IAS knob
    mouse_parent(50, 71, 66, 32, 0xA1E0),
    mouse_child(0, 0, 33, 32, kCursorDownArrow, kHeld, ias_knob_half<knob_step_back, kIasDecrease, kMachDecrease>),
    mouse_child(33, 0, 33, 32, kCursorUpArrow, kHeld, ias_knob_half<knob_step_forward, kIasIncrease, kMachIncrease>),
    mouse_end_of_parent,
    // AP button
    mouse_parent(140, 53, 23, 25, 0xA403),
    mouse_child(0, 0, 23, 25, kCursorHand, kClick, press<kApToggle>),
    mouse_end_of_parent,
    // ALT SELECT button
    mouse_parent(399, 44, 42, 16, 0xA405),
    mouse_child(0, 0, 42, 16, kCursorHand, kClick, alt_select_button),
    mouse_end_of_parent,
    // HDG SELECT button
    mouse_parent(238, 44, 42, 16, 0xA404),
    mouse_child(0, 0, 42, 16, kCursorHand, kClick, hdg_select_button),
    mouse_end_of_parent,
    // ATS button: its lowest two rows are not clickable
    mouse_parent(163, 21, 23, 25, 0xA443),
    mouse_child(0, 0, 23, 23, kCursorHand, kClick, press<kAtsToggle>),
    mouse_end_of_parent,
    // LVL button
    mouse_parent(348, 48, 23, 25, 0xA42C),
    mouse_child(0, 0, 23, 25, kCursorHand, kClick, lvl_button),
    mouse_end_of_parent,
    // ALT knob
    mouse_parent(385, 77, 66, 32, 0xA430),
    mouse_child(0, 0, 33, 32, kCursorDownArrow, kHeld,
                knob_half<&alt_knob_counter, knob_step_back, kAltitudeDecrease>),
    mouse_child(33, 0, 33, 32, kCursorUpArrow, kHeld,
                knob_half<&alt_knob_counter, knob_step_forward, kAltitudeIncrease>),
    mouse_end_of_parent,
    // HDG knob
    mouse_parent(225, 76, 66, 32, 0xA42F),
    mouse_child(0, 0, 33, 32, kCursorDownArrow, kHeld,
                knob_half<&hdg_knob_counter, knob_step_back, kHeadingDecrease>),
    mouse_child(33, 0, 33, 32, kCursorUpArrow, kHeld,
                knob_half<&hdg_knob_counter, knob_step_forward, kHeadingIncrease>),
    mouse_end_of_parent,
    // V/S wheel: the upper half beside DN, the lower half beside UP
    mouse_parent(478, 50, 52, 60, 0xA441),
    mouse_child(0, 0, 52, 30, kCursorDownArrow, kHeld, press<kVerticalSpeedDown>),
    mouse_child(0, 30, 52, 30, kCursorUpArrow, kHeld, press<kVerticalSpeedUp>),
    mouse_end_of_parent,
    // IAS SELECT button
    mouse_parent(61, 47, 42, 16, 0),
    mouse_child(0, 0, 42, 16, kCursorHand, kClick, ias_select_button),
    mouse_end_of_parent,
    // SEL button
    mouse_parent(19, 10, 32, 35, 0),
    mouse_child(0, 0, 32, 35, kCursorHand, kClick, sel_button),
    mouse_end_of_parent,
    // YD button
    mouse_parent(312, 81, 23, 25, 0xA42D),
    mouse_child(0, 0, 23, 25, kCursorHand, kClick, press<kYdToggle>),
    mouse_end_of_parent,
    // APR button
    mouse_parent(345, 11, 26, 28, 0xA407),
    mouse_child(0, 0, 26, 28, kCursorHand, kClick, press<kAprToggle>),
    mouse_end_of_parent,
    // BC button
    mouse_parent(310, 45, 26, 28, 0xA408),
    mouse_child(0, 0, 26, 28, kCursorHand, kClick, press<kBcToggle>),
    mouse_end_of_parent,
    // NAV button
    mouse_parent(310, 11, 26, 28, 0xA406),
    mouse_child(0, 0, 26, 28, kCursorHand, kClick, press<kNavToggle>),
    mouse_end_of_parent,
    mouse_end_of_parent,
    mouse_end_of_list,
};

template <int32_t Event>
static int32_t GAUGE_CALL press(MousePoint*, uint32_t) {
    send_event(Event);
    return 1;
}

// Engages only from off while AP is engaged; any other pair of values releases.
static int32_t guarded_toggle(double own_state, int32_t engage, int32_t release) {
    send_event(to_int32(own_state) == 0 && ap_engagement() == 1 ? engage : release);
    return 1;
}

static int32_t GAUGE_CALL alt_select_button(MousePoint*, uint32_t) {
    return guarded_toggle(module_value(kAltSelectState), kAltSelectEngage, kAltSelectRelease);
}

static int32_t GAUGE_CALL hdg_select_button(MousePoint*, uint32_t) {
    return guarded_toggle(module_value(kHdgSelectState), kHdgSelectEngage, kHdgSelectRelease);
}

static int32_t GAUGE_CALL lvl_button(MousePoint*, uint32_t) {
    return guarded_toggle(lvl_light.source.value, kLvlEngage, kLvlRelease);
}

// The IAS knob adjusts whichever setting the IAS/M window shows.
template <void (*Step)(int32_t&), int32_t IasEvent, int32_t MachEvent>
static int32_t GAUGE_CALL ias_knob_half(MousePoint*, uint32_t) {
    send_event(speed_mode == kMachMode ? MachEvent : IasEvent);
    Step(ias_knob_counter);
    return 1;
}
