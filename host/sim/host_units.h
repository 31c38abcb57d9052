// The host's units for the engine and air quantities, as the engine gauges read them.
#pragma once

namespace sim {

constexpr double percent_units(double percent) { return percent * 16384.0 / 100.0; }
constexpr double tgt_units(double degrees) { return degrees * 16384.0 / 860.0; }
constexpr double epr_units(double ratio) { return ratio * 65536.0 / 6.4; }
constexpr double tat_units(double degrees_c) { return degrees_c / 256.0; } // the display multiplies back

} // namespace sim
