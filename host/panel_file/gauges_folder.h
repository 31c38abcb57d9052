// Files a panel file names, found only inside their folders: modules in the
// gauges folder, backgrounds in the panel folder.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "panel_file/panel_file.h"

namespace panel_file {

// A name that can only mean a file directly inside the gauges folder: not
// empty, no path separator (/ or \), no drive colon, no "..", no control
// character.
bool is_plain_module_name(const std::string& name);

// The first of `names` that is a file directly inside `folder`; failing that,
// a file whose name differs from one of them only in case (the simulator's
// file names are case-blind). Nothing when there is none; throws
// HostError("reason") when the folder cannot be read.
std::optional<std::string> find_in_folder(const std::string& folder, const std::vector<std::string>& names);

// The module file a placement names: GAUGES_DIR/NAME if NAME ends in .gau or
// .dll, else GAUGES_DIR/NAME.gau or GAUGES_DIR/NAME.dll. Nothing when the
// folder holds none; throws HostError("PANEL:LINE: ...") for a name that is a
// path or a folder that cannot be read.
std::optional<std::string> locate_module(const std::string& gauges_dir, const PanelFile& file,
                                         const GaugePlacement& placement);

// locate_module, throwing HostError("PANEL:LINE: module ... is not in the
// gauges folder ...") when there is none.
std::string find_module(const std::string& gauges_dir, const PanelFile& file, const GaugePlacement& placement);

} // namespace panel_file
