// The frame clock: late frames made up one a turn, a clock far behind
// starting afresh.
#include <gtest/gtest.h>

#include "viewer/frame_clock.h"

namespace {

using viewer::FrameClock;
constexpr double kFrame = FrameClock::kFrameMs;

// How many frames the loop's turns run back to back at `now`.
int frames_at(FrameClock& clock, double now) {
    int frames = 0;
    while (clock.take_frame(now)) ++frames;
    return frames;
}

TEST(FrameClock, LateFramesAreMadeUpUnlessFarBehind) {
    struct Case {
        double late_by; // after the first frame's due time
        int frames;     // run back to back
        double next;    // then due, from the start
    };
    const Case cases[] = {
        {2.5 * kFrame, 3, 3 * kFrame},          // made up
        {4.5 * kFrame, 5, 5 * kFrame},          // as far behind as may be made up
        {5.5 * kFrame, 1, 6.5 * kFrame},        // afresh: one frame now, the next a period on
        {2000, 1, 2000 + kFrame},               // the process was stopped
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.late_by);
        FrameClock clock(0);
        EXPECT_EQ(frames_at(clock, c.late_by), c.frames);
        EXPECT_DOUBLE_EQ(clock.next(), c.next);
    }
}

} // namespace
