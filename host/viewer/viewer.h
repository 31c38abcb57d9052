// panelhost view: a panel file's window live in a window of the platform's
// (platform/window.h). The gauges run at 18 updates a second on the built-in
// aircraft model; the mouse clicks, holds and drags them; keys switch night
// and the failure keys, show the variable panel, pause the model and take
// pictures. A rebuilt module in the gauges folder is reloaded in place; the
// session can be recorded as a scenario. A gauge whose code fails is stopped,
// with the other gauges of its module, and the session goes on without them.
#pragma once

#include <ostream>
#include <string>

namespace viewer {

struct ViewOptions {
    std::string panel_file;
    std::string module_file; // when set, its gauge alone is the panel (panel_file names it too)
    std::string gauges_dir;
    std::string dump_file;   // written on F12, on closing and when a gauge faults; empty for none
    std::string record_file; // the session as a scenario, written on closing; empty for none
    std::string shots_dir;   // where F11 writes its pictures; empty for the working folder
    bool reload = true;      // reload a module file of the gauges folder when it changes
    bool stop_on_fault = false; // a gauge's failure ends the session instead of stopping the gauge
    double scale = 1.0;      // window pixels per panel pixel at the start
    std::string font_folder; // the host's font rules; empty for those beside panelhost
};

// Runs until the window is closed. Returns the exit status: 0 closed, 1 the
// panel, a gauge or the window failed, or with stop_on_fault a gauge faulted
// (one line on `errors`).
int run_view(const ViewOptions& options, std::ostream& errors);

} // namespace viewer
