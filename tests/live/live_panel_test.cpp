// The live panel end to end: a click reaches the model, the readout names what
// it moved, and the gauges show the model's answer from the next frame on.
#include <gtest/gtest.h>

#include "live/live_panel.h"

namespace {

using live::LivePanel;
using live::ReadoutEntry;

constexpr int32_t kHeading = 0x6B;
constexpr int32_t kEngine1Lever = 0x80;
constexpr int32_t kEngine1N1 = 0x87;

class Live : public ::testing::Test {
protected:
    void SetUp() override {
        fgp_ = &panel_.load(KORVAP_MODULE);
        quadrant_ = &panel_.load(QUADRANT_MODULE);
        engines_ = &panel_.load(VANTOR_MODULE);
        live_.frame();
    }
    // A click at a point of the gauge's background bitmap (shown at its own size).
    static void click(core::Gauge& gauge, int32_t x, int32_t y) {
        gauge.press(x, y);
        gauge.release();
    }
    const ReadoutEntry& last_entry() const { return live_.readout().entries().back(); }

    core::Panel panel_;
    core::Gauge* fgp_ = nullptr;
    core::Gauge* quadrant_ = nullptr;
    core::Gauge* engines_ = nullptr;
    LivePanel live_{panel_, 4};
};

TEST_F(Live, HdgKnobStepsTheHeadingShownAtTheNextFrame) {
    EXPECT_STREQ(fgp_->element(2)->text_data(), "360");
    click(*fgp_, 225 + 50, 76 + 16); // right half of the HDG knob
    ASSERT_EQ(live_.readout().total(), 1u);
    EXPECT_EQ(live::describe(last_entry()), "0x10157 HDG knob, right half = 1: 0x6B heading setting 360 -> 1");
    EXPECT_EQ(panel_.variables().get(kHeading), 360) << "the store follows at the next frame";
    live_.frame();
    EXPECT_EQ(panel_.variables().get(kHeading), 1);
    EXPECT_STREQ(fgp_->element(2)->text_data(), "001");
    EXPECT_EQ(fgp_->element(16)->offset_x, 33);
    EXPECT_TRUE(panel_.events().events().empty()) << "a frame forgets the event log";
}

TEST_F(Live, AnEventTheModelRefusesIsShownAsNoChange) {
    click(*fgp_, 310 + 5, 11 + 5); // NAV with the AP off
    EXPECT_EQ(live::describe(last_entry()), "0x100C1 NAV button = 1: no change");
    click(*fgp_, 140 + 5, 53 + 5); // AP on
    click(*fgp_, 310 + 5, 11 + 5); // NAV now engages
    click(*fgp_, 140 + 5, 53 + 5); // AP off drops NAV with it
    EXPECT_EQ(live::describe(last_entry()), "0x1002C AP button = 1: 0x67 AP engaged 1 -> 0, 0x69 NAV 1 -> 0");
}

TEST_F(Live, ReadoutKeepsTheNewestEntries) {
    for (int i = 0; i < 6; ++i) click(*fgp_, 225 + 50, 76 + 16);
    EXPECT_EQ(live_.readout().total(), 6u);
    ASSERT_EQ(live_.readout().entries().size(), 4u);
    EXPECT_EQ(live_.readout().entries().front().changes.at(0).after, 3);
    EXPECT_EQ(last_entry().changes.at(0).after, 6);
}

// The engine 1 lever pushed to the top: the lever variable moves at once, N1
// spools up over the following frames and the N1 tape rises with it.
TEST_F(Live, ThrottleLeverSpoolsTheEngineOverFrames) {
    double lever_before = panel_.variables().get(kEngine1Lever);
    double n1_before = panel_.variables().get(kEngine1N1);
    double tape_before = engines_->element(4)->offset_y;
    click(*quadrant_, 30, 0);
    ASSERT_EQ(last_entry().changes.size(), 1u);
    EXPECT_EQ(last_entry().changes[0].variable, kEngine1Lever);
    EXPECT_EQ(last_entry().changes[0].before, lever_before);
    EXPECT_EQ(last_entry().changes[0].after, 16383);

    live_.frame();
    double n1_one_frame = panel_.variables().get(kEngine1N1);
    EXPECT_GT(n1_one_frame, n1_before);
    for (int i = 0; i < 2 * core::kUpdatesPerSecond; ++i) live_.frame();
    EXPECT_GT(panel_.variables().get(kEngine1N1), n1_one_frame);
    EXPECT_LT(panel_.variables().get(kEngine1N1), 16384) << "still spooling after two seconds";
    EXPECT_GT(engines_->element(4)->offset_y, tape_before) << "the N1 tape rises";
}

// With the autothrottle holding the speed, the pilot drags lever 1 to idle:
// the lever stays where the hand leaves it, frame after frame, and ATS drops.
TEST_F(Live, HandDragOfALeverOverridesTheAutothrottle) {
    constexpr int32_t kAts = 0x7B;
    click(*fgp_, 140 + 5, 53 + 5); // AP
    click(*fgp_, 163 + 5, 21 + 5); // ATS
    live_.frame();
    live_.frame();                 // the gauge sees the AP one update late
    click(*fgp_, 61 + 5, 47 + 5);  // IAS SELECT
    live_.frame();
    ASSERT_EQ(panel_.variables().get(0x73), 1);
    ASSERT_EQ(panel_.variables().get(kAts), 1);
    live_.hand_down();
    quadrant_->press(30, 96); // the lowest row of its area, 8317: near where the lever stands
    for (int32_t y = 100; y <= 200; y += 5) { // small steps: none alone is an override
        quadrant_->drag(30, y);
        live_.frame();
    }
    EXPECT_EQ(panel_.variables().get(kEngine1Lever), 0);
    EXPECT_EQ(panel_.variables().get(kAts), 0);
    quadrant_->release();
    live_.hand_up();
    for (int i = 0; i < core::kUpdatesPerSecond; ++i) live_.frame();
    EXPECT_EQ(panel_.variables().get(kEngine1Lever), 0);
}

} // namespace
