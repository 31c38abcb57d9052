#include "autothrottle.h"

#include <algorithm>

#include "engine.h"

namespace sim {

namespace {

constexpr double correction_per_kt = 0.01;                        // of full travel, per knot missing
constexpr double travel_per_second = Engine::lever_full / 8.0;  // idle to full in 8 s

} // namespace

double autothrottle_lever(double target_kt, const FlightPath& path) {
    double fraction = thrust_for_speed(target_kt, path.vertical_speed_fpm) + correction_per_kt * (target_kt - path.ias_kt);
    return std::clamp(fraction, 0.0, 1.0) * Engine::lever_full;
}

double slew_lever(double lever, double command, double seconds) {
    double most = travel_per_second * seconds;
    return lever + std::clamp(command - lever, -most, most);
}

} // namespace sim
