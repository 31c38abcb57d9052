// The aircraft's motion along its path: altitude, indicated airspeed and
// climb rate. The speed settles toward the steady speed of the engines'
// thrust, less what a climb costs; the altitude changes only when the
// autopilot flies it toward the altitude setting.
#pragma once

namespace sim {

struct FlightPath {
    double altitude_ft;
    double ias_kt;
    double vertical_speed_fpm; // climb positive
};

// The speed the aircraft settles at with this thrust (0 idle .. 1 full) and climb rate.
double steady_speed_kt(double thrust_fraction, double vertical_speed_fpm);

// The thrust whose steady speed is the given one, held to 0..1.
double thrust_for_speed(double ias_kt, double vertical_speed_fpm);

void advance_speed(FlightPath& path, double thrust_fraction, double seconds);

// Climbs or descends at rate_fpm toward the target and levels off exactly on it.
void fly_toward_altitude(FlightPath& path, double target_ft, double rate_fpm, double seconds);

void hold_altitude(FlightPath& path);

} // namespace sim
