// The autothrottle: where it wants the throttle levers for a target speed,
// and how fast it may move them.
#pragma once

#include "flight_path.h"

namespace sim {

// The lever position (0..16383) that holds the target speed on the current
// path, plus a correction for the speed still missing.
double autothrottle_lever(double target_kt, const FlightPath& path);

// A lever moved toward the command at the autothrottle's travel rate.
double slew_lever(double lever, double command, double seconds);

} // namespace sim
