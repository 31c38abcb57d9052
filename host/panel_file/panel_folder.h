// Where a command's panel argument leads: a panel file itself, a panel folder
// holding panel.cfg, or an aircraft folder whose panel folder holds it.
#pragma once

#include <string>

#include "panel_file/panel_file.h"

namespace panel_file {

// True when `argument` names a folder (the caller then reads it as a panel).
bool is_folder(const std::string& argument);

// The panel file `argument` means: the file itself; FOLDER/panel.cfg; or
// FOLDER/panel/panel.cfg, names matched without regard to case. Throws
// HostError("ARGUMENT: no panel.cfg in it or in its panel folder") for a
// folder that has neither.
std::string find_panel_file(const std::string& argument);

// A panel of one window, titled by the file's name, holding the first gauge
// of the module file at `module_path` at its default size: what opening a
// module file shows. Its gauges folder is the module's own folder
// (module_folder).
PanelFile module_panel(const std::string& module_path);
std::string module_folder(const std::string& module_path);

} // namespace panel_file
