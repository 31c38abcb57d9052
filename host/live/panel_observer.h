// What a live panel tells whoever watches the session as it happens (the
// session recorder): each frame's start and end, the key events the gauges
// send (and those the pilot's keys send), the mouse as each gauge is handed
// it, in the gauge's own displayed points, a gauge put back in place by a
// reload and one stopped.
#pragma once

#include <cstdint>

#include "core/event_log.h"
#include "core/gauge.h"

namespace live {

class PanelObserver {
public:
    virtual ~PanelObserver() = default;

    // The store holds this frame's values; the gauges' cycle comes next.
    virtual void frame_starting(const core::Panel& panel) = 0;
    // Every gauge has run this frame's update, generate and draw.
    virtual void frame_ended() = 0;
    // A key event a gauge sent.
    virtual void key_event(const core::KeyEvent& event) = 0;
    // A key event the host sent for one of the simulator's own keys (F4's
    // full thrust): the model answers it, but no gauge sent it.
    virtual void pilot_key_event(const core::KeyEvent& event) = 0;

    virtual void pressed(const core::Gauge& gauge, int32_t x, int32_t y) = 0;
    // Held without a click (the wheel over a lever); drags follow.
    virtual void grabbed(const core::Gauge& gauge, int32_t x, int32_t y) = 0;
    virtual void repeated(const core::Gauge& gauge) = 0;
    virtual void dragged(const core::Gauge& gauge, int32_t x, int32_t y) = 0;
    virtual void released(const core::Gauge& gauge) = 0;

    // `new_gauge` is in the place of `old_gauge` (gone) of the same module:
    // loaded, installed and initialized with the store as it is.
    virtual void reloaded(const core::Gauge& old_gauge, const core::Gauge& new_gauge) = 0;
    // `gauge` failed (Gauge::last_failure) and is stopped: the session goes on without it.
    virtual void stopped(const core::Gauge& gauge) = 0;
};

} // namespace live
