// One window of a panel file loaded into a Panel: each gauge bound from the
// gauges folder, installed, initialized and placed, the window's background,
// and the size of the picture they make together.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/bitmap.h"
#include "core/panel.h"
#include "live/panel_pointer.h"
#include "panel_file/panel_file.h"

namespace live {

// A gauge line the host could not place: its box on the window, drawn as a
// labelled outline.
struct AbsentGauge {
    int32_t x = 0, y = 0, width = 0, height = 0; // without a height in the file, a square
    std::string name;                             // module!gauge
};

struct PanelLayout {
    std::string path;                 // the panel file
    int window = 0;                   // NN of [WindowNN]
    std::string title;                // from [Window Titles]; empty without it
    panel_file::ScreenPlace place;    // where on the screen it goes
    std::vector<PlacedGauge> gauges;  // in draw order
    std::vector<AbsentGauge> absent;  // in file order
    core::Size size;                 // the design size, else the box from (0, 0) that holds every gauge
    uint32_t background = 0;          // 0x00RRGGBB
    std::optional<core::Bitmap> background_image; // file=, stretched over `size`
    std::vector<panel_file::Warning> warnings; // one per gauge left out or background refused, in line order
    bool modules_missing = false;     // a gauge's module is not in the gauges folder (another maker's)
    bool gauges_failed = false;       // a module there could not be loaded, or lacks the gauge
};

// A gauge whose module cannot be found or loaded is left out, with a warning
// naming its line, and its box kept as an absent gauge; the others load.
// Throws core::HostError("PANEL: reason") when the window is missing, and
// "PANEL:LINE: reason" (its [WindowNN] line) when nothing sizes it.
PanelLayout load_panel_layout(core::Panel& panel, const panel_file::PanelFile& file, const std::string& gauges_dir,
                              int window = 0);
// The same, reading the panel file first.
PanelLayout load_panel_layout(core::Panel& panel, const std::string& panel_path, const std::string& gauges_dir,
                              int window = 0);

// Several windows of a panel file loaded into one Panel: those of `numbers`
// that can be shown, in that order; a window that cannot (nothing sizes it)
// is left out with a warning on its [WindowNN] line.
struct PanelLayouts {
    std::vector<PanelLayout> windows;
    std::vector<panel_file::Warning> warnings; // the file's and every window's, in line order
    bool modules_missing = false;              // of any window
    bool gauges_failed = false;
};
PanelLayouts load_panel_layouts(core::Panel& panel, const panel_file::PanelFile& file, const std::string& gauges_dir,
                                const std::vector<int>& numbers);

// The warnings of the file and of its loaded windows, in line order.
std::vector<panel_file::Warning> panel_warnings(const panel_file::PanelFile& file,
                                                const std::vector<const PanelLayout*>& layouts);

} // namespace live
