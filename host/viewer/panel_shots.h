// F11's pictures of the panel as shown: panel-YYYYMMDD-HHMMSS.png in a folder
// (the working folder unless --shots names one), -2, -3, ... after the name
// when a shot of that second is there already.
#pragma once

#include <ctime>
#include <optional>
#include <string>

#include "viewer/panel_window.h"

namespace viewer {

// A path in `folder` (empty: the working folder) for a shot taken at `when`
// (local time) that names no file already there.
std::string shot_path(const std::string& folder, std::time_t when);

// Writes the panel of `window` as its desktop window shows it, at its size
// there, into `folder`. The strip's notice of it; none while the window
// shows no panel.
std::optional<std::string> take_shot(const PanelWindow& window, const std::string& folder);

} // namespace viewer
