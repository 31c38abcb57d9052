/*
 * Feeds one repeat clock hand-picked times, with no real waiting, from before its start until
 * after its stop.
 */
#include <gtest/gtest.h>

#include "live/repeat_clock.h"

namespace {

using live::RepeatClock;

TEST(RepeatClock, FirstDelayThenFixedIntervalAndNoBurstWhenLate) {
    constexpr int64_t first = core::kRepeatFirstDelayMs;
    constexpr int64_t every = core::kRepeatIntervalMs;
    RepeatClock clock;
    // A clock counting from zero by default would already be due here.
    EXPECT_FALSE(clock.take_due(first)) << "not started";
    clock.start(1000);
    struct Check {
        int64_t now;
        bool due;
    };
    // Order matters: a repeat taken moves the next due time, so asking again at 1000 + first gives
    // false.
    for (Check c : {Check{1000, false}, Check{1000 + first - 1, false}, Check{1000 + first, true},
                    Check{1000 + first, false}, Check{1000 + first + every - 1, false},
                    Check{1000 + first + every, true},
                    // Five intervals late: one repeat, the next an interval after this check.
                    Check{1000 + first + 6 * every, true}, Check{1000 + first + 6 * every + 1, false},
                    Check{1000 + first + 7 * every, true}}) {
        EXPECT_EQ(clock.take_due(c.now), c.due) << "at " << c.now;
    }
    clock.stop();
    EXPECT_FALSE(clock.next());
    // Long past any due time, so only the stop can explain the false.
    EXPECT_FALSE(clock.take_due(100000));
}

} // namespace
