// Each engine's N1, N2, TGT and EPR follow its own lever with a spool lag and
// settle on the lever's values within the time the model's table states.
#include <gtest/gtest.h>

#include <cmath>

#include "sim/aircraft_model.h"

namespace {

struct Quantity {
    const char* name;
    int32_t engine_1;
    double idle; // host units at lever 0
    double full; // host units at lever 16383
};

// N1 22 -> 100 %, N2 60 -> 100 %, TGT 450 -> 790 degrees, EPR 1.00 -> 1.65.
const Quantity quantities[] = {
    {"N1", 0x87, 22.0 * 16384 / 100, 16384.0},
    {"N2", 0x88, 60.0 * 16384 / 100, 16384.0},
    {"TGT", 0x90, 450.0 * 16384 / 860, 790.0 * 16384 / 860},
    {"EPR", 0x8E, 1.0 * 65536 / 6.4, 1.65 * 65536 / 6.4},
};

constexpr int32_t throttle_1 = 0x1011C, throttle_2 = 0x1011D;
constexpr double settle_s = 12.0;

sim::AircraftModel at_idle() {
    sim::AircraftModel model;
    model.handle_key_event(throttle_1, 0);
    model.handle_key_event(throttle_2, 0);
    model.advance(60.0);
    return model;
}

TEST(EngineSpool, EngineOneSpoolsUpAndDownWhileEngineTwoStaysAtIdle) {
    sim::AircraftModel model = at_idle();
    for (const Quantity& q : quantities) {
        EXPECT_NEAR(model.value(q.engine_1), q.idle, 1e-6) << q.name;
        EXPECT_NEAR(model.value(q.engine_1 + 0x23), q.idle, 1e-6) << q.name;
    }

    model.handle_key_event(throttle_1, 16383);
    model.advance(1.0);
    for (const Quantity& q : quantities) {
        double done = (model.value(q.engine_1) - q.idle) / (q.full - q.idle);
        EXPECT_GT(done, 0.2) << q.name << " has barely moved after 1 s";
        EXPECT_LT(done, 0.6) << q.name << " has no spool lag";
    }
    model.advance(settle_s - 1.0);
    for (const Quantity& q : quantities) {
        EXPECT_NEAR(model.value(q.engine_1), q.full, 0.01 * (q.full - q.idle)) << q.name;
        EXPECT_NEAR(model.value(q.engine_1 + 0x23), q.idle, 1e-6) << q.name << " of engine 2";
    }

    model.handle_key_event(throttle_1, 0);
    model.advance(settle_s);
    for (const Quantity& q : quantities)
        EXPECT_NEAR(model.value(q.engine_1), q.idle, 0.01 * (q.full - q.idle)) << q.name;
}

TEST(EngineSpool, EngineTwoFollowsItsOwnLever) {
    sim::AircraftModel model = at_idle();
    model.handle_key_event(throttle_2, 8192);
    model.advance(60.0);
    for (const Quantity& q : quantities) {
        EXPECT_NEAR(model.value(q.engine_1 + 0x23), q.idle + (q.full - q.idle) * 8192 / 16383, 1e-3) << q.name;
        EXPECT_NEAR(model.value(q.engine_1), q.idle, 1e-6) << q.name << " of engine 1";
    }
}

// The lag is the same whether the host advances in frames or in one go.
TEST(EngineSpool, FramesAndOneAdvanceAgree) {
    sim::AircraftModel framed = at_idle(), whole = at_idle();
    for (sim::AircraftModel* m : {&framed, &whole}) m->handle_key_event(throttle_1, 16383);
    for (int frame = 0; frame < 36; ++frame) framed.advance(1.0 / 18.0);
    whole.advance(2.0);
    for (const Quantity& q : quantities) EXPECT_NEAR(framed.value(q.engine_1), whole.value(q.engine_1), 1e-6) << q.name;
}

} // namespace
