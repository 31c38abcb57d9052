// A pilot's setting that a knob steps: a whole number of steps between two
// ends, either wrapping around (heading, course) or stopping at the ends.
#pragma once

#include <algorithm>
#include <cstdint>

namespace sim {

struct SteppedSetting {
    enum Ends { stop, wrap };

    int32_t value;
    int32_t step;
    int32_t minimum;
    int32_t maximum;
    Ends ends;

    void step_up() { move(step); }
    void step_down() { move(-step); }

private:
    // Wrapping settings step by one, so passing an end lands on the other one.
    void move(int32_t by) {
        int32_t next = value + by;
        if (ends == wrap) {
            int32_t span = maximum - minimum + 1;
            value = minimum + ((next - minimum) % span + span) % span;
        } else {
            value = std::clamp(next, minimum, maximum);
        }
    }
};

} // namespace sim
