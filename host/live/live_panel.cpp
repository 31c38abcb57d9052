/*
 * Ties an aircraft model to a panel's variable store and event log. A key event reaches answer()
 * through the listener and changes the model at once, but the store gets the result from publish()
 * in the next frame, before the gauges run. published_ holds the model's values last copied, index
 * for index with published_variables(), and tells a move of the model from a value set by hand.
 */
#include "live/live_panel.h"

#include <algorithm>
#include <cmath>

namespace live {

LivePanel::LivePanel(core::Panel& panel, size_t readout_length) : panel_(panel), readout_(readout_length) {
    panel_.events().set_listener([this](const core::KeyEvent& event) { answer(event); });
    auto published = sim::AircraftModel::published_variables();
    published_.reserve(published.size());
    for (int32_t variable : published) {
        published_.push_back(model_.value(variable));
        panel_.variables().set(variable, published_.back());
    }
}

// The listener captures `this`; left in place, the next key event would call into a destroyed
// object.
LivePanel::~LivePanel() { panel_.events().set_listener(nullptr); }

// Only what the model moved: a value set by hand stands until then.
void LivePanel::publish() {
    auto published = sim::AircraftModel::published_variables();
    for (size_t i = 0; i < published.size(); ++i) {
        double now = model_.value(published[i]);
        // Compared with the last copy, not with the store: if 360 was copied and 10 then set by
        // hand, a model still at 360 leaves the 10 alone.
        if (now == published_[i]) continue;
        published_[i] = now;
        panel_.variables().set(published[i], now);
    }
    // Written last, so a held value wins over one the model just moved. published_ has still
    // followed the model, which let_go() needs.
    for (auto [id, value] : held_) panel_.variables().set(id, value);
}

void LivePanel::frame(const core::Panel::FailureHandler& on_failure) {
    if (!paused_ || step_) {
        model_.advance(kFrameSeconds);
        ++model_frames_;
    }
    // Cleared even when not paused, so a step asked for while running is not kept for a later
    // pause.
    step_ = false;
    publish();
    if (observer_) observer_->frame_starting(panel_);
    panel_.cycle(on_failure);
    see_values();
    if (observer_) observer_->frame_ended();
    // The readout keeps what the viewer shows; the log itself would only grow.
    panel_.events().clear();
}

void LivePanel::send_pilot_key_event(const core::KeyEvent& event) {
    pilot_sending_ = true;
    panel_.events().append(event);
    pilot_sending_ = false;
}

void LivePanel::see_values() {
    for (auto [id, value] : panel_.variables().all()) {
        // A NaN seen first would stay, as every comparison with it is false, and an infinity would
        // spoil the range for good.
        if (!std::isfinite(value)) continue;
        auto [seen, first] = seen_.try_emplace(id, value, value);
        if (first) continue;
        seen->second.first = std::min(seen->second.first, value);
        seen->second.second = std::max(seen->second.second, value);
    }
}

double LivePanel::range_seen(int32_t id) const {
    auto seen = seen_.find(id);
    return seen == seen_.end() ? 0 : seen->second.second - seen->second.first;
}

void LivePanel::set_variable(int32_t id, double value) {
    panel_.variables().set(id, value);
    // Otherwise the next publish() would write the old held value back.
    if (held(id)) held_[id] = value;
}

void LivePanel::hold(int32_t id) { held_[id] = panel_.variables().get(id); }

void LivePanel::let_go(int32_t id) {
    held_.erase(id);
    auto published = sim::AircraftModel::published_variables();
    for (size_t i = 0; i < published.size(); ++i)
        if (published[i] == id) panel_.variables().set(id, published_[i]);
}

// Runs inside the gauge's call of the key-event service. The model answers at
// once; the gauges see the new values at the next frame, as in the simulator.
void LivePanel::answer(const core::KeyEvent& event) {
    if (observer_ && pilot_sending_) observer_->pilot_key_event(event);
    else if (observer_) observer_->key_event(event);
    auto published = sim::AircraftModel::published_variables();
    // The changes are found by comparing the model before and after the event. published_ is left
    // as it is, so that publish() still sees the difference.
    std::vector<double> before;
    before.reserve(published.size());
    for (int32_t variable : published) before.push_back(model_.value(variable));
    model_.handle_key_event(event.id, event.value);
    ReadoutEntry entry{.event = event, .changes = {}};
    for (size_t i = 0; i < published.size(); ++i) {
        double after = model_.value(published[i]);
        if (after != before[i]) entry.changes.push_back({published[i], before[i], after});
    }
    readout_.add(std::move(entry));
}

} // namespace live
