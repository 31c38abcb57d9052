// The model publishes every variable the five gauges read, and nothing else;
// other ids read 0 and unknown key events change nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

#include "sim/aircraft_model.h"

namespace {

// Placeholder 1; guidance panel; engines: levers, N1, N2, EPR, TGT of both; readouts' 0x14F, SAT, TAT.
const std::set<int32_t> gauge_variables = {
    0x01, 0x2D, 0x67, 0x68, 0x69, 0x6A, 0x6B, 0x6C, 0x6D, 0x70, 0x71, 0x72, 0x73, 0x74, 0x75, 0x76, 0x78, 0x7B,
    0x80, 0xA3, 0x87, 0xAA, 0x88, 0xAB, 0x8E, 0xB1, 0x90, 0xB3, 0x14F, 0x155, 0x15E,
};

TEST(PublishedVariables, AreExactlyWhatTheGaugesRead) {
    auto published = sim::AircraftModel::published_variables();
    std::set<int32_t> ids(published.begin(), published.end());
    EXPECT_EQ(ids.size(), published.size()) << "an id is published twice";
    EXPECT_EQ(ids, gauge_variables);
    sim::AircraftModel model;
    for (int32_t id : published) EXPECT_TRUE(std::isfinite(model.value(id))) << std::hex << id;
    EXPECT_EQ(model.value(0x01), 0.0);
    for (int32_t other : {0x00, 0x6F, 0x7FFFFFFF, -1}) EXPECT_EQ(model.value(other), 0.0) << other;
}

TEST(PublishedVariables, UnknownKeyEventsChangeNothingAndAreCounted) {
    sim::AircraftModel model, untouched;
    model.handle_key_event(0x1002C, 1); // a known event is not counted
    model.handle_key_event(0x1002C, 1);
    for (int32_t unknown : {0, 0x10000, 0x1011E, -1}) model.handle_key_event(unknown, 1);
    EXPECT_EQ(model.unknown_event_count(), 4u);
    for (int32_t id : sim::AircraftModel::published_variables())
        EXPECT_EQ(model.value(id), untouched.value(id)) << std::hex << id;
}

TEST(PublishedVariables, AdvanceIgnoresDurationsThatAreNotFiniteAndPositive) {
    sim::AircraftModel model, untouched;
    model.handle_key_event(0x1011C, 16383);
    untouched.handle_key_event(0x1011C, 16383);
    for (double bad : {0.0, -1.0, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()})
        model.advance(bad);
    for (int32_t id : sim::AircraftModel::published_variables())
        EXPECT_EQ(model.value(id), untouched.value(id)) << std::hex << id;
}

} // namespace
