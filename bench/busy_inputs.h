// The inputs of a busy frame of the bundled panel: every simulator variable a
// gauge reads takes a new value, and every knob is turned one click through
// its mouse handler, so that every text, tape, lever, light and knob picture
// changes from one frame to the next. Each value walks to and fro over a
// range the gauge shows, one step a frame, so no two frames in a row are alike.
#pragma once

#include <cstdint>

#include "bundled_panel.h"

namespace bench {

class BusyInputs {
public:
    explicit BusyInputs(BundledPanel& panel);

    // Sets the next frame's variables and turns the knobs; the key events the
    // knobs send are dropped, as nothing answers them here.
    void step();

private:
    struct Knob {
        core::Gauge* gauge;
        int32_t x, y; // a point of the half that turns it on, in the gauge's art
    };

    BundledPanel& panel_;
    int64_t frame_ = 0;
    Knob knobs_[5];
};

} // namespace bench
