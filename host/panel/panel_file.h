// A panel file in the simulator's panel.cfg format, the part the host uses:
//
//   [Window00]                       one section per panel window, 00, 01, ...
//   size_mm=1024,768                 the window's size in panel pixels (the
//                                    simulator's key name); without it, the box
//                                    that holds every gauge
//   background_color=0,0,0           R,G,B shown where no gauge draws; black without it
//   gauge00=KORVAP!KORVAP, 0, 0, 370         module!gauge, x, y, width[, height]
//
// Comment lines start with ;, # or //, and " ;" starts a comment after a value.
// Gauges are drawn in the order of their numbers. A module is named by its file
// name in the gauges folder, with or without its .gau or .dll ending, never by
// a path: names holding a separator, a drive colon or ".." are refused. Keys
// and section names compare without regard to case; other sections and keys
// (window titles, views, position, visible, ...) are read past.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/display_size.h"

namespace panel_file {

// Largest size or position the file may give, in panel pixels.
constexpr int32_t kMaxSide = 16384;

struct GaugePlacement {
    int number = 0;     // NN of gaugeNN
    int line = 0;       // where the file gives it
    std::string module; // a file name in the gauges folder, as written
    std::string gauge;  // the gauge's name inside the module
    int32_t x = 0, y = 0;
    int32_t width = 0;
    int32_t height = 0; // 0: keep the background's proportions
};

struct Window {
    int number = 0;
    panel::Size size;             // 0 x 0 when the file gives none
    uint32_t background = 0;      // 0x00RRGGBB
    std::vector<GaugePlacement> gauges; // by number
};

struct PanelFile {
    std::string path;
    std::vector<Window> windows; // by number
};

// Throws panel::HostError("PATH:LINE: what is wrong"), or "PATH: reason" when
// the file cannot be read.
PanelFile read_panel_file(const std::string& path);
PanelFile parse_panel_file(const std::string& path, const std::string& text);

} // namespace panel_file
