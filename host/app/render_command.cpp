// panelhost render: one gauge module, or the gauges of a panel file at their
// places, drawn after a few update cycles and written as a PNG.
#include <cctype>
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/command.h"
#include "app/default_gauges_folder.h"
#include "core/host_error.h"
#include "core/number_text.h"
#include "core/panel.h"
#include "live/layout_painter.h"
#include "live/panel_layout.h"
#include "panel_file/panel_folder.h"
#include "platform/text.h"
#include "render/canvas.h"
#include "render/panel_painter.h"

namespace app {
namespace {

using namespace core;

const char* const help = R"(usage: panelhost render MODULE|PANEL -o OUT.png [options]

Draws one gauge module file, or one window of a panel: its background and
every gauge at its place. PANEL is a panel file (panel.cfg format; any file
ending in .cfg), a panel folder holding panel.cfg, or an aircraft folder
whose panel folder holds it. Writes the picture as a PNG. Variables are set before the gauges are installed, then
each update cycle (update, generate, draw) paints the picture once.

options:
  -o OUT.png         the picture to write (required)
  --width W          module: display width in panel pixels (default: the
                     background bitmap's); the height keeps its proportions
  --height H         module: display height, with --width
  --night            night lighting: lit-at-night elements in the panel-light
                     tint, all else dimmed
  --set VAR=VALUE    set simulator variable VAR (decimal or 0x hex) to VALUE
                     (a float); may be repeated
  --updates N        update cycles before the picture is taken (default 1;
                     0 draws the gauges as installed)
  --fail KEY         switch on simulated failure KEY for the whole run; may be
                     repeated. Key 1: the panel's electrical supply; key 2: the
                     instrument itself. An element whose failure list has the
                     key with action 3 is not drawn; with action 0 it keeps
                     showing what it showed before the failure (docs/rendering.md)
  --modules DIR      panel: the gauges folder (default: Gauges or
                     dist beside panelhost)
  --window N         panel: draw [WindowNN] instead of [Window00]
  --strict           panel: a gauge whose module is not in the gauges folder
                     is an error (exit status 1), not only a warning

Texts use the host's font files beside panelhost (natively fonts.conf, the
face rules; on Windows the segment display font).
A gauge of the panel whose module is not in the gauges folder (another
maker's gauge) is drawn as an outline of its box, named in small text, with
one warning naming its line. A module there that cannot be loaded is drawn
the same way, with its reason. A background that cannot be used is one
warning; the window's background colour shows instead.
exit status: 0 written, 1 a module, panel file or the picture failed, or a
module in the gauges folder could not be loaded (the picture is written
without it), or with --strict a module was not in the gauges folder,
2 bad arguments.
)";

struct Options {
    std::string input;
    std::string output;
    RequestedSize size;
    bool night = false;
    std::vector<std::pair<int32_t, double>> variables;
    int32_t updates = 1;
    std::vector<int32_t> failures;
    std::string modules = default_gauges_folder();
    int32_t window = 0;
    bool strict = false;
};

// A .cfg file, a panel folder or an aircraft folder.
bool is_panel_file(std::string path) {
    if (panel_file::is_folder(path)) return true;
    for (char& c : path) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return path.size() > 4 && path.ends_with(".cfg");
}

// Returns 0 when `options` is complete, else the usage error's status.
int parse_options(int argc, char** argv, Options& options) {
    auto value_of = [&](int& i) -> const char* { return ++i < argc ? argv[i] : nullptr; };
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        auto integer = [&](int32_t low, int32_t& out) {
            const char* v = value_of(i);
            return v != nullptr && parse_integer(v, out) && out >= low;
        };
        if (arg == "-o") {
            const char* v = value_of(i);
            if (v == nullptr) return usage_error("render", "-o needs a file");
            options.output = v;
        } else if (arg == "--width") {
            if (!integer(1, options.size.width) || options.size.width > render::kMaxCanvasSide)
                return usage_error("render", "--width needs a number of pixels from 1 to " +
                                                 std::to_string(render::kMaxCanvasSide));
        } else if (arg == "--height") {
            if (!integer(1, options.size.height) || options.size.height > render::kMaxCanvasSide)
                return usage_error("render", "--height needs a number of pixels from 1 to " +
                                                 std::to_string(render::kMaxCanvasSide));
        } else if (arg == "--night") {
            options.night = true;
        } else if (arg == "--set") {
            const char* v = value_of(i);
            std::string assignment = v ? v : "";
            size_t equals = assignment.find('=');
            int32_t id = 0;
            double value = 0;
            if (equals == std::string::npos || !parse_integer(assignment.substr(0, equals), id) ||
                !parse_float(assignment.substr(equals + 1), value))
                return usage_error("render", "--set needs VAR=VALUE, got \"" + assignment + "\"");
            options.variables.emplace_back(id, value);
        } else if (arg == "--updates") {
            if (!integer(0, options.updates)) return usage_error("render", "--updates needs a count of 0 or more");
        } else if (arg == "--fail") {
            int32_t key = 0;
            if (!integer(1, key)) return usage_error("render", "--fail needs a failure key of 1 or more");
            options.failures.push_back(key);
        } else if (arg == "--modules") {
            const char* v = value_of(i);
            if (v == nullptr) return usage_error("render", "--modules needs a folder");
            options.modules = v;
        } else if (arg == "--window") {
            if (!integer(0, options.window)) return usage_error("render", "--window needs a window number");
        } else if (arg == "--strict") {
            options.strict = true;
        } else if (arg.size() > 1 && arg[0] == '-') {
            return usage_error("render", "unknown option " + arg);
        } else if (!options.input.empty()) {
            return usage_error("render", "give one module or panel file");
        } else {
            options.input = arg;
        }
    }
    if (options.input.empty()) return usage_error("render", "no module or panel file given");
    if (options.output.empty()) return usage_error("render", "no output picture given (-o OUT.png)");
    if (options.size.height > 0 && options.size.width == 0) return usage_error("render", "--height needs --width");
    if (is_panel_file(options.input) && options.size.width > 0)
        return usage_error("render", "--width and --height apply to a module; a panel file gives each gauge's size");
    return 0;
}

// The gauges to draw, in their painter, and the size of the picture.
struct Picture {
    std::unique_ptr<render::PanelPainter> painter;
    Size size;
    bool gauges_left_out = false; // a panel gauge that makes the exit status 1
};

// Elements a gauge leaves out of its picture, one line each.
void print_warnings(const Gauge& gauge) {
    for (const std::string& warning : gauge.warnings()) std::fprintf(stderr, "%s\n", warning.c_str());
}

Picture place_module(const Options& options, Panel& panel, platform::TextEngine& fonts) {
    Gauge& gauge = panel.load(options.input, options.size);
    print_warnings(gauge);
    Picture picture{std::make_unique<render::PanelPainter>(fonts, 0), gauge.display_size()};
    picture.painter->add(gauge, 0, 0);
    return picture;
}

Picture place_panel(const Options& options, Panel& panel, platform::TextEngine& fonts) {
    live::PanelLayout layout = live::load_panel_layout(panel, panel_file::find_panel_file(options.input),
                                                       options.modules, options.window);
    for (const std::string& warning : layout.warnings) std::fprintf(stderr, "%s\n", warning.c_str());
    Picture picture{std::make_unique<render::PanelPainter>(fonts, layout.background), layout.size,
                    layout.gauges_failed || (options.strict && layout.modules_missing)};
    for (const live::PlacedGauge& g : layout.gauges) print_warnings(*g.gauge);
    live::add_layout(*picture.painter, layout);
    return picture;
}

int render_picture(const Options& options) {
    platform::TextEngine fonts(platform::default_font_folder(), std::cerr);
    Panel panel;
    for (auto [id, value] : options.variables) panel.variables().set(id, value);
    for (int32_t key : options.failures) panel.failures().set(key, true);

    Picture picture = is_panel_file(options.input) ? place_panel(options, panel, fonts)
                                                   : place_module(options, panel, fonts);
    std::unique_ptr<render::Canvas> canvas;
    try {
        canvas = std::make_unique<render::Canvas>(picture.size);
    } catch (const HostError& e) {
        throw HostError(options.input + ": " + e.what());
    }

    render::Lighting lighting = options.night ? render::Lighting::night : render::Lighting::day;
    for (int32_t n = 0; n < options.updates; ++n) {
        panel.cycle();
        picture.painter->paint(*canvas, lighting);
    }
    if (options.updates == 0) picture.painter->paint(*canvas, lighting);
    canvas->write_png(options.output);
    std::printf("wrote %s (%d x %d)\n", options.output.c_str(), picture.size.width, picture.size.height);
    return picture.gauges_left_out ? 1 : 0;
}

int run(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (is_help(argv[i])) {
            std::fputs(help, stdout);
            return 0;
        }
    Options options;
    if (int status = parse_options(argc, argv, options)) return status;
    try {
        return render_picture(options);
    } catch (const HostError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}

} // namespace

extern const Command render_command = {"render", "draw a module or a panel file to a PNG", run};

} // namespace app
