// What scenarios cannot show of the levers: where the host places the knobs,
// the handlers' result, and the height read afresh when the display size
// changes while the gauge stays installed.
#include <gtest/gtest.h>

#include "core/host_service_table.h"
#include "core/panel.h"

namespace {

class QuadrantLevers : public ::testing::Test {
protected:
    void SetUp() override { gauge_ = &panel_.load(QUADRANT_MODULE); }

    // The handler of lever area n (1 engine 1, 2 engine 2), called as the host calls it.
    int32_t call_handler(int n, int32_t y, uint32_t flags) {
        const MouseRect& child = gauge_->mouse_areas()->outermost().rect[n];
        MousePoint point = {12345, y};
        core::ServiceScope scope(*gauge_);
        return child.handler(&point, flags);
    }

    core::Panel panel_;
    core::Gauge* gauge_ = nullptr;
};

// Engine 2's knob is element 1, engine 1's element 2; both top edges at y 65
// at rest and 55.31 pixels higher at 10000.
TEST_F(QuadrantLevers, KnobsFollowTheirLeverPositions) {
    struct Case {
        double engine1, engine2, engine1_top, engine2_top;
    };
    for (const Case& c : {Case{0, 0, 65, 65}, Case{10000, 0, 9.69, 65}, Case{0, 10000, 65, 9.69},
                          Case{16383, -1000, 65 - 90.614373, 70.531}}) {
        panel_.variables().set(0x80, c.engine1);
        panel_.variables().set(0xA3, c.engine2);
        gauge_->update();
        SCOPED_TRACE(::testing::Message() << c.engine1 << " " << c.engine2);
        EXPECT_NEAR(gauge_->element(2)->slider_y, c.engine1_top, 1e-9);
        EXPECT_NEAR(gauge_->element(1)->slider_y, c.engine2_top, 1e-9);
        EXPECT_EQ(gauge_->element(2)->slider_x, 0);
        EXPECT_EQ(gauge_->element(1)->slider_x, 67);
    }
}

TEST_F(QuadrantLevers, HandlersReturnZeroAndIgnoreXAndFlags) {
    EXPECT_EQ(call_handler(1, 65, kMouseLeftClick), 0);
    EXPECT_EQ(call_handler(2, 65, kMouseLeftDrag), 0);
    EXPECT_EQ(call_handler(1, 65, 0), 0);
    const std::vector<core::KeyEvent> expected = {{0x1011C, 10922}, {0x1011D, 10922}, {0x1011C, 10922}};
    EXPECT_EQ(panel_.events().events(), expected);
}

// The same point sends other values once the host shows the gauge at another
// size: the handlers read the background height at every call.
TEST_F(QuadrantLevers, HeightIsReadAtEveryCall) {
    struct Case {
        int32_t width, y, value;
    };
    for (const Case& c : {Case{130, 48, 12350}, Case{65, 48, 8275}, Case{260, 48, 14366}, Case{130, 48, 12350}}) {
        gauge_->set_display_size({c.width, 0});
        call_handler(1, c.y, kMouseLeftClick);
        const std::vector<core::KeyEvent> expected = {{0x1011C, c.value}};
        EXPECT_EQ(panel_.events().take(), expected) << "width " << c.width;
    }
}

} // namespace
