// F11's pictures of the panel as shown, one per shown panel window:
// panel-YYYYMMDD-HHMMSS.png for the main window, panel-YYYYMMDD-HHMMSS-wNN.png
// for window NN, in a folder (the working folder unless --shots names one);
// -2, -3, ... after the name when a shot of that second is there already.
#pragma once

#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "viewer/panel_window.h"

namespace viewer {

// A path in `folder` (empty: the working folder) for a shot taken at `when`
// (local time), `suffix` after the time, that names no file already there.
std::string shot_path(const std::string& folder, std::time_t when, const std::string& suffix = "");

// Writes the panel of each shown window of `windows` (the main one first) as
// its desktop window shows it, at its size there, into `folder`. The strip's
// notice of them; none while no window shows a panel.
std::optional<std::string> take_shots(const std::vector<std::unique_ptr<PanelWindow>>& windows,
                                      const std::string& folder);

} // namespace viewer
