// The simulator's own keys for what the panel controls, sent as the key
// events the panel's controls send: F1 throttles to idle, F2 and F3 throttles
// down and up a step, F4 full thrust (both levers, as the lever handlers set
// them), Z the autopilot master (the AP button's event).
#pragma once

#include <vector>

#include "core/event_log.h"
#include "platform/window.h"

namespace viewer {

// A throttle key's step: a thirty-second of the levers' travel, as a wheel notch.
constexpr double kThrottleStep = 16383.0 / 32.0;

// The events `key` sends with the levers where they stand now; none for a
// key that is not one of the simulator's. F2 and F3 repeat while held.
std::vector<core::KeyEvent> simulator_key_events(const platform::Key& key, double lever_1, double lever_2);

} // namespace viewer
