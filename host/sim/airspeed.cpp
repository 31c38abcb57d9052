#include "airspeed.h"

#include <cmath>

#include "standard_atmosphere.h"

namespace sim {

namespace {

constexpr double sea_level_sound_speed_kt = 661.4786;

// Impact pressure over static pressure at a Mach number, and back.
double impact_ratio(double mach) { return std::pow(1.0 + 0.2 * mach * mach, 3.5) - 1.0; }
double mach_at_impact_ratio(double ratio) { return std::sqrt(5.0 * (std::pow(ratio + 1.0, 2.0 / 7.0) - 1.0)); }

} // namespace

// The airspeed indicator reads impact pressure against sea-level pressure.
double mach_from_ias(double ias_kt, double altitude_ft) {
    double sea_level_impact = impact_ratio(ias_kt / sea_level_sound_speed_kt);
    return mach_at_impact_ratio(sea_level_impact / pressure_ratio(altitude_ft));
}

double ias_from_mach(double mach, double altitude_ft) {
    double sea_level_impact = impact_ratio(mach) * pressure_ratio(altitude_ft);
    return sea_level_sound_speed_kt * mach_at_impact_ratio(sea_level_impact);
}

double total_temperature_c(double static_c, double mach) {
    return (static_c + kelvin_offset) * (1.0 + 0.2 * mach * mach) - kelvin_offset;
}

} // namespace sim
