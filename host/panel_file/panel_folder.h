// Where a command's panel argument leads: a panel file itself, a panel folder
// holding panel.cfg, or an aircraft folder whose panel folder holds it.
#pragma once

#include <string>

namespace panel_file {

// True when `argument` names a folder (the caller then reads it as a panel).
bool is_folder(const std::string& argument);

// The panel file `argument` means: the file itself; FOLDER/panel.cfg; or
// FOLDER/panel/panel.cfg, names matched without regard to case. Throws
// HostError("ARGUMENT: no panel.cfg in it or in its panel folder") for a
// folder that has neither.
std::string find_panel_file(const std::string& argument);

} // namespace panel_file
