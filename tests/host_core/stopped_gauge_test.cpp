// A gauge whose code failed, stopped: a cycle with a failure handler hands
// the failure over and goes on with the next gauge, and a stopped gauge's
// code is never called again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/gauge_fault.h"
#include "core/panel.h"

namespace {

using namespace core;

TEST(StoppedGauge, ACycleHandsItsFailureOverGoesOnAndThenPassesItOver) {
    Panel panel;
    Gauge& faulting = panel.load(TEST_MODULES_DIR "/probe_fault.gau");
    Gauge& plain = panel.load(TEST_MODULES_DIR "/probe_plain.gau");
    panel.variables().set(0x6B, 13); // the probe's callback faults at 13
    EXPECT_THROW(panel.cycle(), GaugeFault);

    std::vector<std::string> failures;
    auto stop = [&](Gauge& gauge, const HostError& failure) {
        failures.push_back(std::string(gauge.name()) + ": " + failure.what());
        gauge.stop();
    };
    panel.cycle(stop);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("PROBE_FAULT: PROBE_FAULT ("), std::string::npos) << failures[0];
    EXPECT_NE(failures[0].find("element 1's string callback faulted"), std::string::npos) << failures[0];
    EXPECT_EQ(plain.element(1)->text_shown(), "013"); // the next gauge ran

    panel.variables().set(0x6B, 14);
    panel.cycle(stop);
    EXPECT_EQ(failures.size(), 1u);
    EXPECT_EQ(plain.element(1)->text_shown(), "014");
    EXPECT_TRUE(faulting.stopped());
    EXPECT_EQ(failures[0], "PROBE_FAULT: " + faulting.last_failure());
    EXPECT_FALSE(faulting.installed());
    EXPECT_EQ(faulting.display_size(), (Size{64, 48})); // its place on the panel
    EXPECT_TRUE(faulting.elements().empty());
    EXPECT_EQ(faulting.query(), 0u); // no routine of it runs
    EXPECT_FALSE(faulting.press(10, 12));
}

} // namespace
