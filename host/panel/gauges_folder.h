// Module names of a panel file, found only inside the gauges folder.
#pragma once

#include <string>

#include "panel/panel_file.h"

namespace panel_file {

// A name that can only mean a file directly inside the gauges folder: not
// empty, no path separator (/ or \), no drive colon, no "..", no control
// character.
bool is_plain_module_name(const std::string& name);

// The module file a placement names: GAUGES_DIR/NAME if NAME ends in .gau or
// .dll, else GAUGES_DIR/NAME.gau or GAUGES_DIR/NAME.dll; a file whose name
// differs only in case will do when none matches exactly (the simulator's
// file names are case-blind). Throws HostError("PANEL:LINE: ...") when there
// is none.
std::string find_module(const std::string& gauges_dir, const PanelFile& file, const GaugePlacement& placement);

} // namespace panel_file
