// Makes a panel live: the built-in aircraft model answers every key event the
// gauges send and feeds the variables they read. Each frame moves the model on
// by one update period, copies its variables into the panel's store and runs
// one update, generate and draw cycle of every gauge.
#pragma once

#include <cstddef>

#include "core/panel.h"
#include "live/event_readout.h"
#include "sim/aircraft_model.h"

namespace live {

class LivePanel {
public:
    static constexpr double kFrameSeconds = 1.0 / panel::kUpdatesPerSecond;

    // Listens to the panel's key events from now on and publishes the model's
    // starting values, so the first update already sees them.
    explicit LivePanel(panel::Panel& panel, size_t readout_length = 8);
    ~LivePanel(); // stops listening
    LivePanel(const LivePanel&) = delete;
    LivePanel& operator=(const LivePanel&) = delete;

    // One frame. A failing gauge routine throws HostError.
    void frame();

    // The pilot's mouse button went down on the panel, or came up. A lever
    // dragged while it is down is held in the pilot's hand: the autothrottle
    // leaves the levers alone until the button comes up.
    void hand_down() { model_.set_hand_on_controls(true); }
    void hand_up() { model_.set_hand_on_controls(false); }

    const sim::AircraftModel& model() const { return model_; }
    const EventReadout& readout() const { return readout_; }
    panel::Panel& panel() { return panel_; }

private:
    void publish();
    void answer(const panel::KeyEvent& event);

    panel::Panel& panel_;
    sim::AircraftModel model_;
    EventReadout readout_;
};

} // namespace live
