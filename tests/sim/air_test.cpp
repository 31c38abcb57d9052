// The standard atmosphere and the air data that follow from it: static
// temperature and pressure by altitude, Mach number from indicated airspeed,
// and the total temperature that the engine display shows.
#include <gtest/gtest.h>

#include "sim/aircraft_model.h"
#include "sim/airspeed.h"
#include "sim/standard_atmosphere.h"

namespace {

struct StandardDay {
    double altitude_ft;
    double temperature_c;
    double pressure_ratio;
};

// Published standard-atmosphere values.
const StandardDay standard_days[] = {
    {0, 15.0, 1.0},
    {10000, -4.81, 0.6877},
    {30000, -44.44, 0.2970},
    {36089, -56.5, 0.2234},
    {40000, -56.5, 0.1851},
    {50000, -56.5, 0.1145},
};

TEST(Atmosphere, TemperatureAndPressureAtAltitudes) {
    for (const StandardDay& d : standard_days) {
        SCOPED_TRACE(d.altitude_ft);
        EXPECT_NEAR(sim::static_temperature_c(d.altitude_ft), d.temperature_c, 0.01);
        EXPECT_NEAR(sim::pressure_ratio(d.altitude_ft), d.pressure_ratio, 0.0005);
    }
}

TEST(Airspeed, MachFromIndicatedAirspeed) {
    EXPECT_NEAR(sim::mach_from_ias(661.4786, 0), 1.0, 1e-9); // the speed of sound at sea level
    EXPECT_NEAR(sim::mach_from_ias(250, 30000), 0.668, 0.002);
    EXPECT_NEAR(sim::mach_from_ias(280, 36000), 0.838, 0.002);
    for (double altitude : {0.0, 12000.0, 41000.0})
        EXPECT_NEAR(sim::mach_from_ias(sim::ias_from_mach(0.78, altitude), altitude), 0.78, 1e-9) << altitude;
}

TEST(Airspeed, TotalTemperatureAddsTheRamRise) {
    EXPECT_DOUBLE_EQ(sim::total_temperature_c(15.0, 0.0), 15.0);
    EXPECT_NEAR(sim::total_temperature_c(-56.5, 0.8), -28.77, 0.01);
}

// SAT in degrees C and TAT in degrees C / 256, as the engine display reads them.
TEST(Atmosphere, ModelPublishesSatAndTatAtItsAltitude) {
    sim::AircraftModel model; // 5000 ft, 250 kt: Mach 0.413
    EXPECT_NEAR(model.value(0x155), 5.09, 0.01);
    EXPECT_NEAR(model.value(0x15E) * 256, 14.58, 0.01);

    model.handle_key_event(0x1002C, 1); // AP
    model.handle_key_event(0x10237, 1); // ALT SELECT
    for (int i = 0; i < 300; ++i) model.handle_key_event(0x10164, 1); // altitude setting 40000
    for (int i = 0; i < 45; ++i) model.handle_key_event(0x10166, 1); // climb at 6000 fpm
    model.advance(6 * 60.0);
    ASSERT_DOUBLE_EQ(model.flight_path().altitude_ft, 40000.0);
    EXPECT_DOUBLE_EQ(model.value(0x155), -56.5);
    double mach = model.mach_number();
    EXPECT_NEAR(model.value(0x15E) * 256, (216.65 * (1 + 0.2 * mach * mach)) - 273.15, 1e-9);
}

} // namespace
