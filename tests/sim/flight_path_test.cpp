// The aircraft flies toward the settings while the AP and the matching
// functions are engaged: the altitude at the vertical-speed setting's rate
// with ALT SELECT, the speed through the throttle levers with ATS.
#include <gtest/gtest.h>

#include "sim/aircraft_model.h"

namespace {

constexpr int32_t ap = 0x1002C, ats = 0x10144, alt_select = 0x10237, ias_select = 0x10240, mach_select = 0x1023D;
constexpr int32_t altitude_down = 0x10165, vs_up = 0x10166, vs_down = 0x10167, ias_up = 0x10168, mach_down = 0x1017D;

void send(sim::AircraftModel& model, int32_t event, int times = 1) {
    for (int i = 0; i < times; ++i) model.handle_key_event(event, 1);
}

// Starts level at 5000 ft with the altitude setting 10000 and V/S +1500.
TEST(Altitude, AltSelectClimbsAtTheVerticalSpeedSettingAndLevelsOnTheSetting) {
    sim::AircraftModel model;
    send(model, ap);
    send(model, alt_select);
    model.advance(60.0);
    EXPECT_NEAR(model.flight_path().altitude_ft, 6500.0, 1e-6);
    EXPECT_EQ(model.flight_path().vertical_speed_fpm, 1500.0);
    model.advance(200.0);
    EXPECT_EQ(model.flight_path().altitude_ft, 10000.0);
    EXPECT_EQ(model.flight_path().vertical_speed_fpm, 0.0);
}

TEST(Altitude, DescendsAtTheSizeOfTheVerticalSpeedSetting) {
    for (int vs_steps : {0, 30}) { // +1500 fpm, then -1500 fpm
        sim::AircraftModel model;
        send(model, vs_down, vs_steps);
        send(model, altitude_down, 60); // 4000 ft
        send(model, ap);
        send(model, alt_select);
        model.advance(20.0);
        EXPECT_NEAR(model.flight_path().altitude_ft, 4500.0, 1e-6) << vs_steps;
        EXPECT_EQ(model.flight_path().vertical_speed_fpm, -1500.0) << vs_steps;
    }
}

TEST(Altitude, HoldsWithoutAltSelectWithZeroRateAndAfterApRelease) {
    sim::AircraftModel no_alt_select, zero_rate, released;
    send(no_alt_select, ap);
    send(zero_rate, vs_down, 15);
    for (sim::AircraftModel* m : {&zero_rate, &released}) {
        send(*m, ap);
        send(*m, alt_select);
    }
    released.advance(10.0);
    send(released, ap);
    for (sim::AircraftModel* m : {&no_alt_select, &zero_rate, &released}) m->advance(60.0);
    EXPECT_EQ(no_alt_select.flight_path().altitude_ft, 5000.0);
    EXPECT_EQ(zero_rate.flight_path().altitude_ft, 5000.0);
    EXPECT_NEAR(released.flight_path().altitude_ft, 5250.0, 1e-6);
    EXPECT_EQ(released.flight_path().vertical_speed_fpm, 0.0);
}

TEST(Speed, FollowsTheLeversWithoutTheAutothrottle) {
    sim::AircraftModel model;
    model.handle_key_event(0x1011C, 16383);
    model.handle_key_event(0x1011D, 16383);
    model.advance(150.0);
    EXPECT_NEAR(model.flight_path().ias_kt, 420.0, 0.5);
}

TEST(Speed, AutothrottleMovesTheLeversToHoldTheIasSetting) {
    sim::AircraftModel model;
    const double start_lever = model.value(0x80);
    send(model, ap);
    send(model, ats);
    send(model, ias_select);
    send(model, ias_up, 30); // 280 kt
    double fastest = 0;
    for (int second = 0; second < 120; ++second) {
        model.advance(1.0);
        fastest = std::max(fastest, model.flight_path().ias_kt);
    }
    EXPECT_NEAR(model.flight_path().ias_kt, 280.0, 0.5);
    EXPECT_LT(fastest, 281.0) << "overshoot";
    EXPECT_GT(model.value(0x80), start_lever);
    EXPECT_DOUBLE_EQ(model.value(0xA3), model.value(0x80));
}

TEST(Speed, AutothrottleHoldsTheMachSettingWithMachSelect) {
    sim::AircraftModel model;
    send(model, ap);
    send(model, ats);
    send(model, mach_select);
    send(model, mach_down, 28); // .50, faster than 250 kt at 5000 ft
    model.advance(120.0);
    EXPECT_NEAR(model.mach_number(), 0.50, 0.003);
}

TEST(Speed, LeversStayWhereTheyAreWithoutAts) {
    sim::AircraftModel model;
    const double lever = model.value(0x80);
    send(model, ap);
    send(model, ias_select);
    send(model, ias_up, 30);
    model.advance(60.0);
    EXPECT_EQ(model.value(0x80), lever);
    EXPECT_EQ(model.value(0xA3), lever);
}

// The pilot's hand on the levers: while it holds them the autothrottle leaves
// both alone; a drag far against it disengages ATS, a small one does not.
TEST(Speed, AutothrottleYieldsToTheHandOnTheLevers) {
    constexpr int32_t throttle_1 = 0x1011C;
    sim::AircraftModel model;
    send(model, ap);
    send(model, ats);
    send(model, ias_select);
    send(model, ias_up, 30); // the autothrottle pushes both levers toward 280 kt
    model.advance(1.0);
    const double lever_2 = model.value(0xA3);

    model.set_hand_on_controls(true);
    model.handle_key_event(throttle_1, 8000); // the hand takes hold about here
    model.advance(5.0);
    EXPECT_EQ(model.value(0x80), 8000);
    EXPECT_EQ(model.value(0xA3), lever_2) << "the other lever is left alone too";
    EXPECT_EQ(model.value(0x7B), 1);
    model.set_hand_on_controls(false);
    model.advance(1.0);
    EXPECT_GT(model.value(0x80), 8000) << "released, the autothrottle drives again";

    model.set_hand_on_controls(true);
    for (int32_t lever = 8000; lever >= 0; lever -= 500) {
        model.handle_key_event(throttle_1, lever);
        model.advance(1.0 / 18.0);
    }
    model.handle_key_event(throttle_1, 0);
    EXPECT_EQ(model.value(0x7B), 0) << "pulled back against the autothrottle";
    model.set_hand_on_controls(false);
    model.advance(10.0);
    EXPECT_EQ(model.value(0x80), 0);
}

// A climb with the autothrottle on comes out the same in frames or in one go.
TEST(Motion, FramesAndOneAdvanceAgree) {
    sim::AircraftModel framed, whole;
    for (sim::AircraftModel* m : {&framed, &whole}) {
        send(*m, ap);
        send(*m, ats);
        send(*m, ias_select);
        send(*m, alt_select);
        send(*m, vs_up, 10);
        send(*m, ias_up, 20);
    }
    for (int frame = 0; frame < 18 * 60; ++frame) framed.advance(1.0 / 18.0);
    whole.advance(60.0);
    EXPECT_NEAR(framed.flight_path().altitude_ft, whole.flight_path().altitude_ft, 1e-6);
    EXPECT_NEAR(framed.flight_path().ias_kt, whole.flight_path().ias_kt, 0.05);
    EXPECT_NEAR(framed.value(0x80), whole.value(0x80), 20.0);
}

} // namespace
