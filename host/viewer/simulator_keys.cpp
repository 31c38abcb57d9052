/*
 * Turns one key into the events to send, from the lever positions passed in and with no state of
 * its own.
 */
#include "viewer/simulator_keys.h"

#include <algorithm>
#include <cmath>

#include "sim/sim_numbers.h"

namespace viewer {
namespace {

constexpr double kIdle = 0.0, kFull = 16383.0;

std::vector<core::KeyEvent> both_levers(double lever_1, double lever_2) {
    // Clamped before rounding: a step up from 16000 reaches about 16512 and is sent as 16383.
    auto value = [](double lever) { return static_cast<int32_t>(std::lround(std::clamp(lever, kIdle, kFull))); };
    return {{sim::key::throttle_1_set, value(lever_1)}, {sim::key::throttle_2_set, value(lever_2)}};
}

} // namespace

std::vector<core::KeyEvent> simulator_key_events(const platform::Key& key, double lever_1, double lever_2) {
    // Repeats are dropped, or holding the key would keep flipping the autopilot.
    if (key.name == platform::Key::letter && key.character == 'z' && !key.repeat) return {{sim::key::ap_toggle, 1}};
    if (key.name != platform::Key::function) return {};
    switch (key.number) {
    case 1: return key.repeat ? std::vector<core::KeyEvent>{} : both_levers(kIdle, kIdle);
    // Each lever steps from its own position, so a split between them lasts until one meets an
    // end.
    case 2: return both_levers(lever_1 - kThrottleStep, lever_2 - kThrottleStep);
    case 3: return both_levers(lever_1 + kThrottleStep, lever_2 + kThrottleStep);
    case 4: return key.repeat ? std::vector<core::KeyEvent>{} : both_levers(kFull, kFull);
    default: return {};
    }
}

} // namespace viewer
