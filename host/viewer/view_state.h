// The viewer's state dump (--dump-state FILE): on F12, when the window closes
// and when a gauge faults, FILE.png the main window's picture drawn afresh,
// then FILE: the windows, the switches, what the session has cost, the tools'
// state and every window's gauges (live/state_dump.h).
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/active_failures.h"
#include "live/live_panel.h"
#include "viewer/main_window.h"

namespace viewer {

// What the dump reads of the session.
struct ViewState {
    live::LivePanel& live;
    const core::ActiveFailures& failures;
    MainWindow& main;
    const std::vector<std::unique_ptr<PanelWindow>>& windows; // the main one first
    bool night;
    const std::string& notice;
};

class StateDump {
public:
    explicit StateDump(std::string path) : path_(std::move(path)) {}

    // The picture first, so that a reader who waits for the state finds
    // both. Throws HostError when a file cannot be written.
    void write(const ViewState& state);

private:
    std::string path_;
    double dumping_cpu_ = 0; // processor seconds the dumps have taken
};

} // namespace viewer
