/*
 * Turns an altitude in feet into temperature and pressure ratio, working in metres and kelvins
 * inside. Both results switch formula at the tropopause.
 */
#include "standard_atmosphere.h"

#include <cmath>

namespace sim {

namespace {

constexpr double metres_per_foot = 0.3048;
constexpr double sea_level_temperature_k = 288.15;
constexpr double lapse_rate_k_per_m = 0.0065;
constexpr double tropopause_m = 11000.0;
constexpr double tropopause_temperature_k = sea_level_temperature_k - lapse_rate_k_per_m * tropopause_m; // 216.65
constexpr double gravity = 9.80665;     // m/s^2
constexpr double gas_constant = 287.05287; // J/(kg K), dry air

double static_temperature_k(double altitude_m) {
    if (altitude_m >= tropopause_m) return tropopause_temperature_k;
    return sea_level_temperature_k - lapse_rate_k_per_m * altitude_m;
}

} // namespace

double static_temperature_c(double altitude_ft) {
    return static_temperature_k(altitude_ft * metres_per_foot) - kelvin_offset;
}

double pressure_ratio(double altitude_ft) {
    double h = altitude_ft * metres_per_foot;
    // This power law holds only while temperature falls linearly with height.
    constexpr double exponent = gravity / (lapse_rate_k_per_m * gas_constant); // 5.2559
    // About 0.223, the ratio at 11 km. The upper formula starts from it, so the two branches meet
    // without a jump.
    double at_tropopause = std::pow(tropopause_temperature_k / sea_level_temperature_k, exponent);
    if (h < tropopause_m) return std::pow(static_temperature_k(h) / sea_level_temperature_k, exponent);
    // At constant temperature pressure decays exponentially with the height above the tropopause.
    return at_tropopause * std::exp(-gravity * (h - tropopause_m) / (gas_constant * tropopause_temperature_k));
}

} // namespace sim
