// A rebuilt module file of the gauges folder reloaded in place while the
// viewer runs: every gauge bound from it, in every panel window, replaced by
// one bound afresh (live/gauge_reload.h), the windows and the recording told.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "live/gauge_reload.h"
#include "live/session_recorder.h"
#include "viewer/panel_window.h"

namespace viewer {

// Reloads the module file named `name` (a file name in the gauges folder).
// The strip's notice of it ("reloaded NAME", or why the old gauge runs on);
// none when no gauge of the panel was bound from that file.
std::optional<std::string> reload_module(const std::string& name, live::GaugeReloader& reloader,
                                         core::Panel& panel, const std::vector<std::unique_ptr<PanelWindow>>& windows,
                                         live::SessionRecorder* recorder);

} // namespace viewer
