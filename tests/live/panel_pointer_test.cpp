// The mouse over a panel of two gauges: presses go to the gauge under the
// point in its own pixels, a gesture stays with the gauge it began on, and a
// held knob repeats on the clock.
#include <gtest/gtest.h>

#include "core/panel.h"
#include "live/help_texts.h"
#include "live/panel_pointer.h"

namespace {

using live::PanelPointer;
using core::KeyEvent;

constexpr int32_t kCourseX = 100, kCourseY = 50; // KORVcrs, 74 x 115 at its own size
constexpr int32_t kQuadrantX = 200;              // quadrant at half size: 65 x 97, at the top

class Pointer : public ::testing::Test {
protected:
    void SetUp() override {
        course_ = &panel_.load(KORVCRS_MODULE);
        quadrant_ = &panel_.load(QUADRANT_MODULE, {.width = 65});
        pointer_.emplace(std::vector<live::PlacedGauge>{{course_, kCourseX, kCourseY}, {quadrant_, kQuadrantX, 0}});
    }
    std::vector<KeyEvent> events() { return panel_.events().take(); }

    core::Panel panel_;
    core::Gauge* course_ = nullptr;
    core::Gauge* quadrant_ = nullptr;
    std::optional<PanelPointer> pointer_;
};

TEST_F(Pointer, HeldKnobRepeatsUntilReleased) {
    const int32_t x = kCourseX + 34 + 10, y = kCourseY + 72 + 10; // course knob, right half
    pointer_->press(x, y, 0);
    EXPECT_EQ(events(), (std::vector<KeyEvent>{{0x1007F, 1}}));
    pointer_->tick(core::kRepeatFirstDelayMs - 1);
    EXPECT_TRUE(events().empty());
    pointer_->tick(core::kRepeatFirstDelayMs);
    pointer_->tick(core::kRepeatFirstDelayMs + core::kRepeatIntervalMs);
    EXPECT_EQ(events(), (std::vector<KeyEvent>{{0x1007F, 1}, {0x1007F, 1}}));
    pointer_->release();
    pointer_->tick(100000);
    EXPECT_TRUE(events().empty());
    EXPECT_FALSE(pointer_->next_repeat());
}

TEST_F(Pointer, PointsOutsideEveryGaugeDoNothing) {
    pointer_->press(kCourseX - 1, kCourseY + 80, 0);
    pointer_->tick(100000);
    pointer_->move(kCourseX + 50, kCourseY + 80);
    pointer_->release();
    EXPECT_TRUE(events().empty());
    EXPECT_EQ(pointer_->hover(0, 0).gauge, nullptr);
}

// A lever drag keeps going to the quadrant above its top and over the course
// selector; the lever handler holds the value to its range.
TEST_F(Pointer, DragStaysWithTheGaugeItBeganOn) {
    pointer_->press(kQuadrantX + 10, 48, 0);
    pointer_->move(kQuadrantX + 10, -30);
    pointer_->move(kCourseX + 40, kCourseY + 80);
    pointer_->release();
    EXPECT_EQ(events(), (std::vector<KeyEvent>{{0x1011C, 8275}, {0x1011C, 16383}, {0x1011C, 0}}));
}

TEST_F(Pointer, HoverGivesTheAreaCursorAndHelpText) {
    struct Case {
        int32_t x, y;
        const core::Gauge* gauge;
        int32_t cursor;
        std::string help;
    };
    for (const Case& c : {Case{kCourseX + 5, kCourseY + 80, course_, kCursorDownArrow, "Course selector knob"},
                          Case{kCourseX + 40, kCourseY + 80, course_, kCursorUpArrow, "Course selector knob"},
                          Case{kCourseX + 5, kCourseY + 5, course_, kCursorNone, ""},
                          Case{kQuadrantX + 40, 20, quadrant_, kCursorHand, "Throttle levers"}}) {
        live::PointerHover hover = pointer_->hover(c.x, c.y);
        SCOPED_TRACE(::testing::Message() << c.x << ", " << c.y);
        EXPECT_EQ(hover.gauge, c.gauge);
        EXPECT_EQ(hover.area.cursor, c.cursor);
        EXPECT_EQ(live::help_text(hover.area.help_id), c.help);
    }
}

} // namespace

namespace {

// A wheel notch is one click on the half that turns the way the wheel turned,
// with no button held: no repeat follows.
TEST_F(Pointer, WheelClicksTheHalfItTurnsToward) {
    core::Gauge& fgp = panel_.load(KORVAP_MODULE);
    PanelPointer guidance({{&fgp, 0, 0}});
    struct Case {
        PanelPointer* pointer;
        int32_t x, y;
        int notches;
        std::vector<KeyEvent> sent;
    };
    const Case cases[] = {
        {&*pointer_, kCourseX + 5, kCourseY + 80, 1, {{0x1007F, 1}}},                // left half, up: right half's
        {&*pointer_, kCourseX + 40, kCourseY + 80, -2, {{0x1007E, 1}, {0x1007E, 1}}}, // right half, down, twice
        {&guidance, 225 + 50, 76 + 16, 1, {{0x10157, 1}}},                           // HDG right half, up
        {&guidance, 225 + 5, 76 + 16, 1, {{0x10157, 1}}},                            // HDG left half, up
        {&guidance, 478 + 20, 50 + 5, 1, {{0x10166, 1}}},                            // V/S upper half (DN), up: UP
        {&guidance, 478 + 20, 50 + 45, -1, {{0x10167, 1}}},                          // V/S lower half, down: DN
        {&guidance, 140 + 5, 53 + 5, 1, {}},                                         // AP button: not a knob
        {&guidance, 560, 60, 1, {}},                                                 // no control
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.x << ", " << c.y << " by " << c.notches);
        c.pointer->wheel(c.x, c.y, c.notches);
        c.pointer->tick(10 * core::kRepeatFirstDelayMs);
        EXPECT_EQ(events(), c.sent);
    }
}

// Over a lever each notch moves it by 1/32 of its travel through its handler,
// within the one pixel of the handler's height that the quadrant at half size
// (97 rows) resolves: 16383 / 97 units.
TEST_F(Pointer, WheelMovesALeverByAThirtySecondOfItsTravel) {
    constexpr double kPixel = 16383.0 / 97;
    panel_.variables().set(0x80, 8000);
    panel_.variables().set(0xA3, 300);
    quadrant_->update();
    pointer_->wheel(kQuadrantX + 10, 20, 1);
    pointer_->wheel(kQuadrantX + 10, 20, 1); // before the lever has seen the first
    pointer_->wheel(kQuadrantX + 40, 20, -3);
    std::vector<KeyEvent> sent = events();
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0].id, 0x1011C);
    EXPECT_NEAR(sent[0].value, 8000 + 16383.0 / 32, kPixel);
    EXPECT_NEAR(sent[1].value, 8000 + 2 * 16383.0 / 32, kPixel);
    EXPECT_EQ(sent[2], (KeyEvent{0x1011D, 0}));
}

} // namespace
