#include "live/live_panel.h"

#include <vector>

namespace live {

LivePanel::LivePanel(panel::Panel& panel, size_t readout_length) : panel_(panel), readout_(readout_length) {
    panel_.events().set_listener([this](const panel::KeyEvent& event) { answer(event); });
    publish();
}

LivePanel::~LivePanel() { panel_.events().set_listener(nullptr); }

void LivePanel::publish() {
    for (int32_t variable : sim::AircraftModel::published_variables())
        panel_.variables().set(variable, model_.value(variable));
}

void LivePanel::frame() {
    model_.advance(kFrameSeconds);
    publish();
    panel_.cycle();
    // The readout keeps what the viewer shows; the log itself would only grow.
    panel_.events().clear();
}

// Runs inside the gauge's call of the key-event service. The model answers at
// once; the gauges see the new values at the next frame, as in the simulator.
void LivePanel::answer(const panel::KeyEvent& event) {
    auto published = sim::AircraftModel::published_variables();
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
