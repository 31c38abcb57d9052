// One window of a panel file loaded into a Panel: each gauge bound from the
// gauges folder, installed, initialized and placed, and the size of the
// picture they make together.
#pragma once

#include <string>
#include <vector>

#include "core/panel.h"
#include "live/panel_pointer.h"

namespace live {

struct PanelLayout {
    std::string path;                 // the panel file
    std::vector<PlacedGauge> gauges;  // in draw order
    panel::Size size;                 // size_mm, else the box from (0, 0) that holds every gauge
    uint32_t background = 0;          // 0x00RRGGBB
    std::vector<std::string> warnings; // "PANEL:LINE: reason", one per gauge left out
};

// A gauge whose module cannot be found or loaded is left out, with a warning
// naming its line; the others load. Throws panel::HostError("PANEL:LINE:
// reason") for a bad line, "PANEL: reason" when the window is missing or
// nothing sizes it.
PanelLayout load_panel_layout(panel::Panel& panel, const std::string& panel_path, const std::string& gauges_dir,
                              int window = 0);

} // namespace live
