// The built-in aircraft model, the simulator's stand-in that makes the panel
// live: it answers every key event the five gauges send and publishes every
// variable they read, in the host's units. Settings step and wrap, autopilot
// functions engage and release, engines spool toward their levers, and the
// altitude, airspeed and air temperatures follow from them as time advances.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "autopilot_functions.h"
#include "engine.h"
#include "flight_path.h"
#include "stepped_setting.h"

namespace sim {

class AircraftModel {
public:
    AircraftModel();

    // Unknown events change nothing and are counted.
    void handle_key_event(int32_t id, int32_t value);

    // The pilot's hand on a control of the panel. While it is there, the first
    // throttle event takes hold of the levers: the autothrottle leaves both
    // alone until the hand lets go, and the hand's moves are measured from
    // where it took them.
    void set_hand_on_controls(bool on);

    // Moves time on; durations that are not finite and positive do nothing.
    void advance(double seconds);

    // A published variable's current value in the host's units; 0 for any other id.
    double value(int32_t variable) const;

    // Every variable the model publishes, for the host to copy into its store each frame.
    static std::span<const int32_t> published_variables();

    uint64_t unknown_event_count() const { return unknown_events_; }
    const FlightPath& flight_path() const { return path_; }
    double mach_number() const;

private:
    bool is_on(Function f) const { return functions_[index(f)]; }
    void engage(Function f);
    void release(Function f);
    void toggle(Function f);

    void advance_step(double seconds);
    double speed_target_kt() const;
    bool autothrottle_driving() const;
    void set_lever_by_hand(size_t engine, int32_t value);

    std::array<bool, index(Function::count)> functions_{};
    SteppedSetting heading_setting_;
    SteppedSetting course_setting_;
    SteppedSetting altitude_setting_;
    SteppedSetting vertical_speed_setting_;
    SteppedSetting ias_setting_;
    SteppedSetting mach_setting_hundredths_;
    std::array<Engine, 2> engines_;
    FlightPath path_;
    bool hand_on_controls_ = false;
    bool levers_held_ = false;
    std::array<double, 2> levers_taken_at_{}; // where the hand took hold of them
    uint64_t unknown_events_ = 0;
};

} // namespace sim
