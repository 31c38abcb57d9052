// When the viewer's frames are due: 18 a second on the window system's
// millisecond clock. A frame that comes late is made up by the next turns of
// the loop, one frame a turn; a clock that fell more than four frames behind
// (the process was stopped, the machine slept) starts afresh from now rather
// than running a burst of frames.
#pragma once

#include "core/panel.h"

namespace viewer {

class FrameClock {
public:
    static constexpr double kFrameMs = 1000.0 / core::kUpdatesPerSecond;
    static constexpr double kMostBehindMs = 4 * kFrameMs;

    explicit FrameClock(double start_ms) : next_(start_ms) {}

    // Whether a frame is due at `now`; when it is, the next one is booked.
    bool take_frame(double now) {
        if (now < next_) return false;
        next_ += kFrameMs;
        if (now > next_ + kMostBehindMs) next_ = now + kFrameMs;
        return true;
    }
    // When the next frame is due.
    double next() const { return next_; }

private:
    double next_;
};

} // namespace viewer
