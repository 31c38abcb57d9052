// What a command uses when it is not told: the gauges folder and the panel.
#pragma once

#include <string>

namespace app {

// Gauges beside panelhost, as an unpacked release has it (and as the
// simulator names its own), else dist beside it, as a build has it; with
// neither, Gauges, so that what is missing is named as a user knows it.
std::string default_gauges_folder();

// The bundled panel, panels/panel.cfg: beside an installed panelhost, else in
// the source tree it was built from.
std::string bundled_panel_file();

} // namespace app
