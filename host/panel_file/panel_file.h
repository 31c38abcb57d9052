// A panel file in the simulator's panel.cfg format, as aircraft ship it:
//
//   [Window Titles]                  the panel windows and their titles
//   Window00=Main Panel
//   Window01=Throttles
//
//   [Window00]                       one section per panel window, 00, 01, ...
//   file=panel.bmp                   the window's background, a bitmap in the panel folder
//   size_mm=1024,768                 the design size gauges are placed in (the
//                                    simulator's key name); with one number the
//                                    height follows the background's proportions
//   position=0  visible=1  ident=MAIN_PANEL  window_size=1,0.5  window_pos=0,0.5
//                                    where the window goes on the screen
//                                    (panel/window_placement.h)
//   background_color=0,0,0           R,G,B shown where nothing draws; black without it
//   gauge00=KORVAP!KORVAP, 0, 0, 370         module!gauge, x, y, width[, height]
//
// With [Window Titles], the windows are the [WindowNN] sections it names;
// without it, every [WindowNN] section. The lines themselves are read as
// config_lines.h says. Gauges are drawn in the order of their numbers. A
// module is named by its file name in the gauges folder, with or without its
// .gau or .dll ending, never by a path: names holding a separator, a drive
// colon or ".." are refused. Keys and section names compare without regard
// to case; other sections and keys are read past.
//
// A bad line never refuses the file: a bad gauge line leaves that gauge out,
// a bad size_mm its window, and any other bad line is read past (a bad
// placement key leaves the window to the next placement rule), each with a
// warning naming the line. Only a file with no [WindowNN] section at all is
// no panel file.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/display_size.h"

namespace panel_file {

// Largest size or position the file may give, in panel pixels.
constexpr int32_t kMaxSide = 16384;

// A line read past or a part left out, and why: "PANEL:LINE: reason".
struct Warning {
    int line = 0;
    std::string text;
};

// Warnings gathered from several places in the file's line order; those of
// one line keep the order they came in.
void sort_by_line(std::vector<Warning>& warnings);

struct GaugePlacement {
    int number = 0;     // NN of gaugeNN
    int line = 0;       // where the file gives it
    std::string module; // a file name in the gauges folder, as written
    std::string gauge;  // the gauge's name inside the module
    int32_t x = 0, y = 0;
    int32_t width = 0;
    int32_t height = 0; // 0: keep the background's proportions
    std::string name() const { return module + "!" + gauge; }
};

// The keys that say where a window goes on the screen (panel/window_placement.h).
struct ScreenPlace {
    std::optional<int32_t> position;                  // the screen corner, edge or centre it sits at, 0 .. 8
    std::optional<std::array<double, 2>> window_size; // fractions of the screen, each above 0 and up to 1
    std::optional<std::array<double, 2>> window_pos;  // the top-left corner, fractions of the screen, 0 .. 1
};

struct Window {
    int number = 0;
    int line = 0;                 // its [WindowNN] header (the first, if there are several)
    std::string title;            // its [Window Titles] name; empty without that section
    core::Size size;             // size_mm; 0 x 0 when not given, height 0 when only the width is
    uint32_t background = 0;      // 0x00RRGGBB
    std::string background_file;  // file=, as written; empty when not given
    int background_line = 0;
    ScreenPlace place;            // where on the screen it goes
    std::optional<bool> visible;
    std::string ident;
    std::vector<GaugePlacement> gauges; // by number

    std::string section() const; // "[Window00]"
};

struct PanelFile {
    std::string path;
    std::vector<Window> windows; // by number, the ones left out not among them
    std::vector<Warning> warnings; // the lines read past and the parts left out, in line order

    const Window* window(int number) const;
    // The windows shown at the start: those with visible=1, or window 00 when none says so.
    std::vector<const Window*> visible_windows() const;
};

// Throws core::HostError("PATH: reason") when the file cannot be read or has
// no [WindowNN] section; every bad line is a warning.
PanelFile read_panel_file(const std::string& path);
PanelFile parse_panel_file(const std::string& path, const std::string& text);

} // namespace panel_file
