/*
 * Key events change settings, on/off functions and lever positions at once, while the engines and
 * the flight path move only in advance(). That call cuts time into short slices, and in each the
 * autothrottle places the levers, the engines follow, then altitude and finally speed are updated.
 * The value() lookup derives its answers from this same state on demand and changes nothing. For
 * several throttle events to count as one hand movement, set_hand_on_controls(true) must come
 * before them.
 */
#include "aircraft_model.h"

#include <cmath>

#include "airspeed.h"
#include "autothrottle.h"
#include "host_units.h"
#include "sim_numbers.h"
#include "standard_atmosphere.h"

namespace sim {

namespace {

// Where the model starts: in level flight at 5000 ft and 250 kt, the levers
// where they hold that speed, every autopilot function off.
constexpr FlightPath initial_path = {.altitude_ft = 5000.0, .ias_kt = 250.0, .vertical_speed_fpm = 0.0};

// Longer advances are sliced so that the autothrottle and the climb see the
// engines and the speed of the moment.
constexpr double longest_step_s = 0.05;

constexpr double readout_constant_value = 1.0;

// A lever moved by hand this far while the autothrottle drives it overrides
// the autothrottle, which disengages.
constexpr double override_travel = Engine::lever_full / 10.0;

// The engine number is zero-based: engine 0 gives back the engine 1 token itself, and engine 1
// lies one stride further on.
constexpr int32_t engine_var(int32_t engine_1_token, int engine) { return engine_1_token + engine * var::engine_stride; }

// An id added here also needs an answer in value(), or it is published as a constant 0. The array
// has static storage, so the span handed out by published_variables() stays valid.
constexpr int32_t published[] = {
    var::placeholder,
    var::course_setting,
    var::heading_setting,
    var::altitude_setting,
    var::vertical_speed_setting,
    var::ias_setting,
    var::mach_setting,
    var::ap_engaged,
    var::ats,
    var::nav,
    var::apr,
    var::bc,
    var::yd,
    var::lvl,
    var::alt_select,
    var::hdg_select,
    var::ias_select,
    var::mach_select,
    engine_var(var::throttle_lever_1, 0),
    engine_var(var::n1_1, 0),
    engine_var(var::n2_1, 0),
    engine_var(var::tgt_1, 0),
    engine_var(var::epr_1, 0),
    engine_var(var::throttle_lever_1, 1),
    engine_var(var::n1_1, 1),
    engine_var(var::n2_1, 1),
    engine_var(var::tgt_1, 1),
    engine_var(var::epr_1, 1),
    var::sat,
    var::tat,
    var::readout_constant,
};

// Expects the engine 1 token whichever engine is passed; value() has already taken the stride off.
// An id that carries the stride would not match its case here.
double engine_value(const Engine& engine, int32_t engine_1_token) {
    const EngineReadings& r = engine.readings();
    switch (engine_1_token) {
    case var::throttle_lever_1: return engine.lever();
    case var::n1_1: return percent_units(r.n1_percent);
    case var::n2_1: return percent_units(r.n2_percent);
    case var::tgt_1: return tgt_units(r.tgt_degrees);
    case var::epr_1: return epr_units(r.epr);
    default: return 0.0;
    }
}

} // namespace

// Headings run 1 to 360 but courses 0 to 359, so north is 360 in one and 0 in the other. Mach is
// kept in whole hundredths, 78 for 0.78, so repeated steps gather no rounding error. The levers
// start at the thrust for 250 kt in level flight, which is also what autothrottle_lever() asks for
// when the speed error is zero.
AircraftModel::AircraftModel()
    : heading_setting_{.value = 360, .step = 1, .minimum = 1, .maximum = 360, .ends = SteppedSetting::wrap},
      course_setting_{.value = 0, .step = 1, .minimum = 0, .maximum = 359, .ends = SteppedSetting::wrap},
      altitude_setting_{.value = 10000, .step = 100, .minimum = 0, .maximum = 50000, .ends = SteppedSetting::stop},
      vertical_speed_setting_{.value = 1500, .step = 100, .minimum = -8000, .maximum = 6000, .ends = SteppedSetting::stop},
      ias_setting_{.value = 250, .step = 1, .minimum = 100, .maximum = 399, .ends = SteppedSetting::stop},
      mach_setting_hundredths_{.value = 78, .step = 1, .minimum = 40, .maximum = 99, .ends = SteppedSetting::stop},
      engines_{Engine(thrust_for_speed(initial_path.ias_kt, 0.0) * Engine::lever_full),
               Engine(thrust_for_speed(initial_path.ias_kt, 0.0) * Engine::lever_full)},
      path_(initial_path) {}

void AircraftModel::engage(Function f) {
    // This keeps the rule that no function needing the AP is on while the AP is off;
    // advance_step() relies on it for ALT SELECT.
    if (function_rules[index(f)].needs_ap && !is_on(Function::ap)) return;
    // One speed function at a time: each hands the autothrottle its own target.
    if (f == Function::ias_select) release(Function::mach_select);
    if (f == Function::mach_select) release(Function::ias_select);
    functions_[index(f)] = true;
}

void AircraftModel::release(Function f) {
    functions_[index(f)] = false;
    if (f != Function::ap) return;
    // ATS and YD do not need the AP and stay as they are. ATS may thus remain on with no speed
    // function left, and autothrottle_driving() then turns false.
    for (const FunctionRule& rule : function_rules)
        if (rule.needs_ap) functions_[index(rule.function)] = false;
}

void AircraftModel::toggle(Function f) {
    if (is_on(f)) release(f);
    else engage(f);
}

// Only the two throttle events use the value; the others ignore it.
void AircraftModel::handle_key_event(int32_t id, int32_t value) {
    switch (id) {
    case key::ap_toggle: return toggle(Function::ap);
    case key::ats_toggle: return toggle(Function::ats);
    case key::nav_toggle: return toggle(Function::nav);
    case key::apr_toggle: return toggle(Function::apr);
    case key::bc_toggle: return toggle(Function::bc);
    case key::yd_toggle: return toggle(Function::yd);
    case key::alt_select_engage: return engage(Function::alt_select);
    case key::alt_select_release: return release(Function::alt_select);
    case key::hdg_select_engage: return engage(Function::hdg_select);
    case key::hdg_select_release: return release(Function::hdg_select);
    case key::lvl_engage: return engage(Function::lvl);
    case key::lvl_release: return release(Function::lvl);
    case key::ias_select_engage: return engage(Function::ias_select);
    case key::ias_select_release: return release(Function::ias_select);
    case key::mach_select_engage: return engage(Function::mach_select);
    case key::mach_select_release: return release(Function::mach_select);
    case key::ias_up: return ias_setting_.step_up();
    case key::ias_down: return ias_setting_.step_down();
    case key::mach_up: return mach_setting_hundredths_.step_up();
    case key::mach_down: return mach_setting_hundredths_.step_down();
    case key::heading_up: return heading_setting_.step_up();
    case key::heading_down: return heading_setting_.step_down();
    case key::altitude_up: return altitude_setting_.step_up();
    case key::altitude_down: return altitude_setting_.step_down();
    case key::vertical_speed_up: return vertical_speed_setting_.step_up();
    case key::vertical_speed_down: return vertical_speed_setting_.step_down();
    case key::course_down: return course_setting_.step_down();
    case key::course_up: return course_setting_.step_up();
    case key::throttle_1_set: return set_lever_by_hand(0, value);
    case key::throttle_2_set: return set_lever_by_hand(1, value);
    default: ++unknown_events_;
    }
}

// The grip alone does not hold the levers; the first throttle event does. Letting go clears the
// hold, so the next grip measures from fresh positions and the autothrottle resumes from wherever
// the levers stand.
void AircraftModel::set_hand_on_controls(bool on) {
    hand_on_controls_ = on;
    if (!on) levers_held_ = false;
}

// Stays true while the hand holds the levers, which is what lets set_lever_by_hand() detect an
// override during a hold. The hold itself is tested separately in advance_step().
bool AircraftModel::autothrottle_driving() const {
    return is_on(Function::ats) && (is_on(Function::ias_select) || is_on(Function::mach_select));
}

// A throttle event is the pilot's: one that leaves the lever more than the
// override travel from where the hand took hold (or from where it stood, for
// a single event) while the autothrottle drives it disengages ATS, as an
// override disconnect does.
void AircraftModel::set_lever_by_hand(size_t engine, int32_t value) {
    if (hand_on_controls_ && !levers_held_) {
        levers_held_ = true;
        // Both positions are recorded on the first event for either lever, as the autothrottle
        // lets go of both.
        for (size_t i = 0; i < engines_.size(); ++i) levers_taken_at_[i] = engines_[i].lever();
    }
    // Must be read before set_lever() below, or a single event would measure no travel. With a
    // lever taken at 60% of full, moves to 65% and then 71% disengage ATS at the second, 11% from
    // the start. Without a hold, each event counts only its own 5% or 6%.
    double from = levers_held_ ? levers_taken_at_[engine] : engines_[engine].lever();
    engines_[engine].set_lever(value);
    if (autothrottle_driving() && std::fabs(engines_[engine].lever() - from) > override_travel)
        release(Function::ats);
}

void AircraftModel::advance(double seconds) {
    // The finite test is needed for NaN, which passes the comparison with zero, and for infinity,
    // which would give an endless loop.
    if (!std::isfinite(seconds) || seconds <= 0.0) return;
    // Rounding up keeps each slice within the limit while the slices still add up to the whole:
    // 0.12 s gives 3 steps of 0.04 s.
    double steps = std::ceil(seconds / longest_step_s);
    for (double i = 0; i < steps; ++i) advance_step(seconds / steps);
}

double AircraftModel::speed_target_kt() const {
    // Converted afresh at the present altitude, so the target in knots falls during a climb at a
    // constant Mach setting.
    if (is_on(Function::mach_select)) return ias_from_mach(mach_setting_hundredths_.value / 100.0, path_.altitude_ft);
    return ias_setting_.value;
}

void AircraftModel::advance_step(double seconds) {
    if (autothrottle_driving() && !levers_held_) {
        // One command serves both engines, but each lever slews from its own position, so uneven
        // levers converge. A 0.05 s step moves a lever by at most 1/160 of full travel.
        double command = autothrottle_lever(speed_target_kt(), path_);
        for (Engine& engine : engines_) engine.set_lever(slew_lever(engine.lever(), command, seconds));
    }
    for (Engine& engine : engines_) engine.advance(seconds);
    // ALT SELECT is on only while the AP is engaged.
    if (is_on(Function::alt_select))
        fly_toward_altitude(path_, altitude_setting_.value, vertical_speed_setting_.value, seconds);
    else
        hold_altitude(path_);
    // The mean of both engines, so fractions of 0.6 and 0.4 count as 0.5. It is taken after the
    // engines have advanced, so the speed follows this step's thrust.
    double thrust = (engines_[0].thrust_fraction() + engines_[1].thrust_fraction()) / 2.0;
    advance_speed(path_, thrust, seconds);
}

double AircraftModel::mach_number() const { return mach_from_ias(path_.ias_kt, path_.altitude_ft); }

std::span<const int32_t> AircraftModel::published_variables() { return published; }

double AircraftModel::value(int32_t variable) const {
    for (const FunctionRule& rule : function_rules)
        if (rule.variable == variable) return is_on(rule.function) ? 1.0 : 0.0;
    // Searches for the engine and base token that together make up the id, as the inverse of
    // engine_var().
    for (int engine = 0; engine < 2; ++engine)
        for (int32_t token : {var::throttle_lever_1, var::n1_1, var::n2_1, var::tgt_1, var::epr_1})
            if (variable == engine_var(token, engine)) return engine_value(engines_[engine], token);
    switch (variable) {
    case var::course_setting: return course_setting_.value;
    case var::heading_setting: return heading_setting_.value;
    case var::altitude_setting: return altitude_setting_.value;
    case var::vertical_speed_setting: return vertical_speed_setting_.value;
    case var::ias_setting: return ias_setting_.value;
    case var::mach_setting: return mach_setting_hundredths_.value / 100.0;
    case var::sat: return static_temperature_c(path_.altitude_ft);
    // The ram rise depends on the present Mach number: at Mach 0.5 it adds 5% of the absolute
    // static temperature.
    case var::tat: return tat_units(total_temperature_c(static_temperature_c(path_.altitude_ft), mach_number()));
    case var::readout_constant: return readout_constant_value;
    default: return 0.0; // the placeholder variable 1 and every id the model does not publish
    }
}

} // namespace sim
