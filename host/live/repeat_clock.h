// When a held mouse button repeats: a first delay after the press, then a
// fixed interval. A late check fires one repeat and starts the interval again
// from then, so a stalled frame never fires a burst of repeats.
#pragma once

#include <cstdint>
#include <optional>

#include "core/panel.h"

namespace live {

using Milliseconds = int64_t;

class RepeatClock {
public:
    void start(Milliseconds now) { next_ = now + core::kRepeatFirstDelayMs; }
    void stop() { next_.reset(); }

    // Whether a repeat is due at `now`; if so, schedules the next one.
    bool take_due(Milliseconds now) {
        if (!next_ || now < *next_) return false;
        Milliseconds following = *next_ + core::kRepeatIntervalMs;
        next_ = following > now ? following : now + core::kRepeatIntervalMs;
        return true;
    }

    // When the next repeat is due, if the button is held.
    std::optional<Milliseconds> next() const { return next_; }

private:
    std::optional<Milliseconds> next_;
};

} // namespace live
