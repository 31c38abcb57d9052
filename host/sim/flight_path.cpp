/*
 * Speed and height advance separately but share the path's climb rate. fly_toward_altitude and
 * hold_altitude set it and advance_speed reads it, so their order within a step decides which
 * climb rate the speed feels.
 */
#include "flight_path.h"

#include <algorithm>
#include <cmath>

namespace sim {

namespace {

constexpr double idle_speed_kt = 120.0;           // level, both engines at idle
constexpr double full_thrust_gain_kt = 300.0;     // added by full thrust: 420 kt level
constexpr double climb_cost_kt_per_fpm = 0.01;    // 1000 fpm of climb costs 10 kt
constexpr double speed_time_constant_s = 20.0;

} // namespace

double steady_speed_kt(double thrust_fraction, double vertical_speed_fpm) {
    return idle_speed_kt + full_thrust_gain_kt * thrust_fraction - climb_cost_kt_per_fpm * vertical_speed_fpm;
}

double thrust_for_speed(double ias_kt, double vertical_speed_fpm) {
    // Inverts steady_speed_kt: 270 kt in level flight needs (270 - 120) / 300 = 0.5, and a 1000
    // fpm climb raises that to about 0.53.
    double fraction = (ias_kt + climb_cost_kt_per_fpm * vertical_speed_fpm - idle_speed_kt) / full_thrust_gain_kt;
    return std::clamp(fraction, 0.0, 1.0);
}

void advance_speed(FlightPath& path, double thrust_fraction, double seconds) {
    // At idle a climb above 12,000 fpm would give a negative steady speed.
    double target = std::max(0.0, steady_speed_kt(thrust_fraction, path.vertical_speed_fpm));
    path.ias_kt = target + (path.ias_kt - target) * std::exp(-seconds / speed_time_constant_s);
}

void fly_toward_altitude(FlightPath& path, double target_ft, double rate_fpm, double seconds) {
    double to_go = target_ft - path.altitude_ft;
    double reach = std::abs(rate_fpm) * seconds / 60.0;
    // Landing on the target within one step's reach keeps the altitude from swinging about it;
    // 1500 fpm for 2 s reaches 50 ft.
    if (std::abs(to_go) <= reach) {
        path.altitude_ft = target_ft;
        path.vertical_speed_fpm = 0.0;
        return;
    }
    path.vertical_speed_fpm = to_go > 0 ? std::abs(rate_fpm) : -std::abs(rate_fpm);
    path.altitude_ft += to_go > 0 ? reach : -reach;
}

void hold_altitude(FlightPath& path) { path.vertical_speed_fpm = 0.0; }

} // namespace sim
