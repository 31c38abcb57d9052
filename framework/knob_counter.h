// A knob's frame counter: 0 to 11, stepped with wrap-around by the knob's mouse
// handlers and shown by its moving image, frame k pointing k x 30 degrees clockwise.
#pragma once

#include "elements.h"

inline void knob_step_forward(int32_t& counter) {
    if (++counter == 12) counter = 0;
}

inline void knob_step_back(int32_t& counter) {
    if (--counter == -1) counter = 11;
}

// The knob image's x callback: the frame to show.
template <int32_t* Counter>
double GAUGE_CALL knob_position(ModuleVar*) {
    return *Counter;
}

// The knob image's y callback; its range 0 to 0 keeps the strip from moving vertically.
inline double GAUGE_CALL knob_height(ModuleVar*) { return 1.0; }
