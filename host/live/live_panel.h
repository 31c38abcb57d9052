// Makes a panel live: the built-in aircraft model answers every key event the
// gauges send and feeds the variables they read. Each frame moves the model on
// by one update period, copies into the panel's store the variables the model
// moved, writes the held ones over them and runs one update, generate and
// draw cycle of every gauge.
//
// A value set in the store by hand stands until the model next moves that
// variable; a held one stands until it is let go. Paused, the model and its
// clock stand still while the gauges go on running their cycles; one step
// lets the next frame move the model on once.
#pragma once

#include <cstddef>
#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/panel.h"
#include "live/event_readout.h"
#include "live/panel_observer.h"
#include "sim/aircraft_model.h"

namespace live {

class LivePanel {
public:
    static constexpr double kFrameSeconds = 1.0 / core::kUpdatesPerSecond;

    // Listens to the panel's key events from now on and publishes the model's
    // starting values, so the first update already sees them.
    explicit LivePanel(core::Panel& panel, size_t readout_length = 8);
    ~LivePanel(); // stops listening
    LivePanel(const LivePanel&) = delete;
    LivePanel& operator=(const LivePanel&) = delete;

    // One frame. A failing gauge routine throws HostError, or with
    // `on_failure` is handed to it and the frame goes on (core::Panel::cycle).
    void frame(const core::Panel::FailureHandler& on_failure = {});

    // The pilot's mouse button went down on the panel, or came up. A lever
    // dragged while it is down is held in the pilot's hand: the autothrottle
    // leaves the levers alone until the button comes up.
    void hand_down() { model_.set_hand_on_controls(true); }
    void hand_up() { model_.set_hand_on_controls(false); }

    // A key event of the simulator's own keys, sent by the host rather than
    // a gauge: the model answers it as any other, the observer hears it as
    // the pilot's.
    void send_pilot_key_event(const core::KeyEvent& event);

    // A value into the store now; a held variable is held at the new value.
    void set_variable(int32_t id, double value);
    void hold(int32_t id);    // at its value in the store now
    void let_go(int32_t id);  // the model's value returns at once
    bool held(int32_t id) const { return held_.count(id) != 0; }
    const std::map<int32_t, double>& held_variables() const { return held_; }

    // How far a variable's finite values have spread while the panel ran:
    // the largest seen less the smallest (0 for one never seen or never moved).
    double range_seen(int32_t id) const;

    void set_paused(bool paused) { paused_ = paused; }
    bool paused() const { return paused_; }
    void step_once() { step_ = true; } // while paused: the next frame moves the model on
    uint64_t model_frames() const { return model_frames_; } // frames the model has moved on

    // Told of every frame and key event from now on; null for none.
    void set_observer(PanelObserver* observer) { observer_ = observer; }

    const core::VariableStore& variables() const { return panel_.variables(); }
    const sim::AircraftModel& model() const { return model_; }
    const EventReadout& readout() const { return readout_; }
    core::Panel& panel() { return panel_; }

private:
    void publish();
    void see_values();
    void answer(const core::KeyEvent& event);

    core::Panel& panel_;
    sim::AircraftModel model_;
    EventReadout readout_;
    std::vector<double> published_; // the model's values last copied, by published_variables()
    std::map<int32_t, double> held_;
    std::unordered_map<int32_t, std::pair<double, double>> seen_; // each variable's least and greatest value
    bool paused_ = false;
    bool step_ = false;
    bool pilot_sending_ = false; // inside send_pilot_key_event
    uint64_t model_frames_ = 0;
    PanelObserver* observer_ = nullptr;
};

} // namespace live
