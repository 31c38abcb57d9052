// The standard atmosphere from sea level to 65,000 ft: temperature falling
// 6.5 degrees per kilometre up to the tropopause at 11 km, constant above it.
#pragma once

namespace sim {

constexpr double kelvin_offset = 273.15;

double static_temperature_c(double altitude_ft);

// Static pressure over sea-level pressure.
double pressure_ratio(double altitude_ft);

} // namespace sim
