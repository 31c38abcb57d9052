// Indicated airspeed, Mach number and the ram temperature rise, for subsonic
// flight in the standard atmosphere (indicated taken as calibrated airspeed).
#pragma once

namespace sim {

double mach_from_ias(double ias_kt, double altitude_ft);
double ias_from_mach(double mach, double altitude_ft);

// Total air temperature: static temperature plus the full ram rise at the Mach number.
double total_temperature_c(double static_c, double mach);

} // namespace sim
