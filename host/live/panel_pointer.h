// The mouse over a whole panel: finds the gauge under a panel point, hands it
// the press in its own displayed pixels, and keeps that gauge for the rest of
// the gesture (drags, repeats and the release go to it even once the pointer
// has left its box). Which child runs, and on which flags, is the gauge's.
#pragma once

#include <cstdint>
#include <vector>

#include "core/gauge.h"
#include "live/panel_observer.h"
#include "live/repeat_clock.h"

namespace live {

// A gauge at its place on the panel: its top-left corner in panel pixels;
// its size is its display size.
struct PlacedGauge {
    core::Gauge* gauge = nullptr;
    int32_t x = 0;
    int32_t y = 0;

    bool contains(int32_t px, int32_t py) const;
};

// What to show for the point under the pointer.
struct PointerHover {
    const core::Gauge* gauge = nullptr; // null outside every gauge
    core::Hover area;
};

class PanelPointer {
public:
    // Gauges in draw order: where they overlap, the later one is on top.
    explicit PanelPointer(std::vector<PlacedGauge> gauges) : gauges_(std::move(gauges)) {}

    void press(int32_t x, int32_t y, Milliseconds now);
    void move(int32_t x, int32_t y); // a drag while the button is down
    void release();
    // Runs the held button's repeat if one is due.
    void tick(Milliseconds now);

    // The wheel turned `notches` over a point, up (away from the pilot)
    // positive. Over a knob half or the V/S wheel each notch is one click on
    // the half that turns the way the wheel did: the half with the up arrow
    // for up, the down arrow for down. Over a lever the notches move it by
    // 1/32 of its travel each, through the lever's own handler. Nothing
    // happens while the button is held.
    void wheel(int32_t x, int32_t y, int notches);

    PointerHover hover(int32_t x, int32_t y) const;
    // When tick next has work, if the button is held.
    std::optional<Milliseconds> next_repeat() const { return repeat_.next(); }

    // Told of every press, repeat, drag and release handed to a gauge; null for none.
    void set_observer(PanelObserver* observer) { observer_ = observer; }
    // The gauges as placed now; `replace` puts `by` in the place of `gauge`.
    const std::vector<PlacedGauge>& gauges() const { return gauges_; }
    void replace(const core::Gauge& gauge, core::Gauge& by);

private:
    const PlacedGauge* gauge_at(int32_t x, int32_t y) const;
    void move_lever(core::Gauge& gauge, int32_t x, int32_t y, int32_t background_x, int notches);

    // The last lever the wheel moved: notches that come before the lever's
    // element has seen the move go on from where the wheel sent it.
    struct WheeledLever {
        const core::PlacedElement* element = nullptr;
        double seen = 0;   // its value when the wheel moved it
        double sent = 0;   // the value the wheel moved it to
    };

    std::vector<PlacedGauge> gauges_;
    const PlacedGauge* held_ = nullptr;
    RepeatClock repeat_;
    PanelObserver* observer_ = nullptr;
    WheeledLever wheeled_;
};

} // namespace live
