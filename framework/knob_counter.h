// A knob's frame counter: 0 to 11, stepped with wrap-around by the knob's mouse
// handlers and shown by its moving image, frame k pointing k x 30 degrees clockwise.
#pragma once

#include "elements.h"
#include "module_binding.h"
#include "mouse_rect.h"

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

// A knob half's mouse handler: sends its adjust event with the value 1, then
// steps the counter one frame on or back; the image follows at the next update.
template <int32_t* Counter, void (*Step)(int32_t&), int32_t Event>
int32_t GAUGE_CALL knob_half(MousePoint*, uint32_t) {
    host().trigger_key_event(Event, 1);
    Step(*Counter);
    return 1;
}
