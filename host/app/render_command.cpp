// panelhost render: one gauge module, or the gauges of a panel file at their
// places, drawn after a few update cycles and written as a PNG.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/command.h"
#include "app/common_options.h"
#include "app/file_arguments.h"
#include "core/host_error.h"
#include "core/panel.h"
#include "core/number_text.h"
#include "live/layout_painter.h"
#include "live/panel_layout.h"
#include "panel_file/gauges_folder.h"
#include "panel_file/panel_folder.h"
#include "panel_file/window_placement.h"
#include "platform/text.h"
#include "render/canvas.h"
#include "render/panel_painter.h"
#include "viewer/view_picture.h"

namespace app {
namespace {

using namespace core;

// Command-line text fills an Options, which is checked as a whole before anything is loaded. A
// Panel then gets its variables and failures, the gauges are loaded onto it, and each picture to
// be painted becomes a Sheet: one for a module or a single window, several with --screen. The
// update loop runs the panel and repaints every sheet, after which the sheets are either written
// directly or first composed onto a second canvas. Errors after parsing travel as HostError up to
// run, which turns them into exit status 1.
const char* const help = R"(usage: panelhost render MODULE|PANEL -o OUT.png [options]

Draws one gauge module file, or one window of a panel: its background and
every gauge at its place, or with --screen the whole view: every window
shown at the start at its place on the screen. PANEL is a panel file
(panel.cfg format; any file ending in .cfg), a panel folder holding
panel.cfg, or an aircraft folder whose panel folder holds it. Writes the
picture as a PNG. Variables are set before the gauges are installed, then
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
  --modules DIR      the gauges folder (default: Gauges or dist beside
                     panelhost): a panel's gauges, or a module named by its
                     name alone (KORVcrs: KORVcrs.gau, else KORVcrs.dll)
  --window N         panel: draw [WindowNN] instead of [Window00]
  --screen WxH       panel: draw a screen of W x H pixels with every window
                     shown at the start (visible=1, else window 00) where the
                     viewer opens it, the desktop colour around them
                     (docs/panel_files.md gives the placement rules)
  --scale S          window pixels per panel pixel, 0.25 to 8 (default 1), as
                     view's --scale: the picture is the window view opens,
                     the panel scaled to fill it (a module alone too); with
                     --screen, the size of the windows the panel file gives
                     no window_size
  --strict           panel: every warning about the panel file (a line read
                     past, a gauge or window left out, a module not in the
                     gauges folder) is an error (exit status 1), and an
                     entry of the gauges folder that is a link to nothing
                     (or a loop of links) is named once, and an error too

Texts use the host's font files beside panelhost (natively fonts.conf, the
face rules; on Windows the segment display font).
A bad line of the panel file is one warning naming its line, and the rest
is drawn: a bad gauge line leaves that gauge out, a bad size_mm its window,
any other bad line is read past. Every warning is printed, in line order.
A gauge of the panel whose module is not in the gauges folder (another
maker's gauge) is drawn as an outline of its box, named in small text, with
one warning naming its line. A module there that cannot be loaded is drawn
the same way, with its reason. A background that cannot be used is one
warning; the window's background colour shows instead.
exit status: 0 written, 1 a module, the picture or the panel file failed (no
window of it could be drawn), or a module in the gauges folder could not be
loaded (the picture is written without it), or with --strict the panel file
gave any warning, 2 bad arguments.
)";

struct Options {
    std::string input;
    std::string output;
    // A zero width or height means not given, which the checks in parse_options rely on.
    RequestedSize size;
    bool night = false;
    // Kept in command-line order and applied in that order, so when a variable is given twice the
    // later value is set last.
    std::vector<std::pair<int32_t, double>> variables;
    int32_t updates = 1;
    std::vector<int32_t> failures;
    std::string modules;
    // Optional, so that an explicit --window 0 can still be told from no option at all and be
    // refused for a module.
    std::optional<int32_t> window;
    std::optional<Size> screen;
    double scale = 1.0;
    // Kept apart from the value, because an explicit --scale 1 still sends the picture through the
    // viewer's drawing while no --scale writes the canvas as painted.
    bool scale_given = false;
    bool strict = false;
};

// A .cfg file, a panel folder or an aircraft folder.
bool is_panel_file(std::string path) {
    // A folder counts as a panel here whatever it holds; whether a panel file is really in it only
    // shows when place_panel looks for it.
    if (panel_file::is_folder(path)) return true;
    for (char& c : path) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // The path is a lowercased copy, so PANEL.CFG matches too. The length test keeps out a name
    // that is nothing but ".cfg".
    return path.size() > 4 && path.ends_with(".cfg");
}

// Reads the command line into `options`; the exit status when the command
// ends here (its help, a bad argument), nothing when `options` is complete.
std::optional<int> parse_options(int argc, char** argv, Options& options) {
    CommonOptions common;
    // Handles one argument of this command and returns the error text, or an empty string when the
    // argument was accepted. An option with a value takes it from the same cursor, so the value is
    // not read again as an argument.
    auto read_own = [&](ArgumentCursor& cursor) -> std::string {
        std::string arg = cursor.argument();
        // A missing value, text that is no integer and a number below `low` all give false, so
        // each caller has one message for the three cases. Upper limits are left to the callers.
        auto integer = [&](int32_t low, int32_t& out) {
            const char* v = cursor.take_value();
            return v != nullptr && parse_integer(v, out) && out >= low;
        };
        if (arg == "-o") {
            const char* v = cursor.take_value();
            if (v == nullptr) return "-o needs a file";
            options.output = v;
        } else if (arg == "--width") {
            if (!integer(1, options.size.width) || options.size.width > render::kMaxCanvasSide)
                return "--width needs a number of pixels from 1 to " + std::to_string(render::kMaxCanvasSide);
        } else if (arg == "--height") {
            if (!integer(1, options.size.height) || options.size.height > render::kMaxCanvasSide)
                return "--height needs a number of pixels from 1 to " + std::to_string(render::kMaxCanvasSide);
        } else if (arg == "--night") {
            options.night = true;
        } else if (arg == "--set") {
            const char* v = cursor.take_value();
            std::string assignment = v ? v : "";
            // The split is at the first equals sign: 0x10=2.5 gives variable 16 the value 2.5. A
            // missing value becomes an empty assignment, which has no equals sign and so ends in
            // the same message.
            size_t equals = assignment.find('=');
            int32_t id = 0;
            double value = 0;
            if (equals == std::string::npos || !parse_integer(assignment.substr(0, equals), id) ||
                !parse_float(assignment.substr(equals + 1), value))
                return "--set needs VAR=VALUE, got \"" + assignment + "\"";
            options.variables.emplace_back(id, value);
        } else if (arg == "--updates") {
            if (!integer(0, options.updates)) return "--updates needs a count of 0 or more";
        } else if (arg == "--fail") {
            int32_t key = 0;
            if (!integer(1, key)) return "--fail needs a failure key of 1 or more";
            options.failures.push_back(key);
        } else if (arg == "--window") {
            int32_t number = 0;
            if (!integer(0, number)) return "--window needs a window number";
            options.window = number;
        } else if (arg == "--screen") {
            const char* v = cursor.take_value();
            std::string size = v ? v : "";
            // 1920x1080 splits at index 4 into 1920 and 1080. Because the first x is the
            // separator, a width in hex is refused: 0x400x300 would give width 0.
            size_t x = size.find('x');
            Size screen;
            if (x == std::string::npos || !parse_integer(size.substr(0, x), screen.width) ||
                !parse_integer(size.substr(x + 1), screen.height) || screen.width < 1 || screen.height < 1 ||
                screen.width > render::kMaxCanvasSide || screen.height > render::kMaxCanvasSide)
                return "--screen needs WIDTHxHEIGHT in pixels, each from 1 to " +
                       std::to_string(render::kMaxCanvasSide) + ", got \"" + size + "\"";
            options.screen = screen;
        } else if (arg == "--scale") {
            options.scale_given = true;
            // The reader's result is passed straight on as this argument's own error text.
            return read_scale(cursor, options.scale);
        } else if (arg == "--strict") {
            // A lone "-" is too short for the unknown-option test below and is taken as the input
            // name.
            options.strict = true;
        } else if (arg.size() > 1 && arg[0] == '-') {
            return "unknown option " + arg;
        } else if (!options.input.empty()) {
            return "give one module or panel file";
        } else {
            options.input = arg;
        }
        return "";
    };
    // The checks below wait until the whole line has been read, since options may come in any
    // order and before the input's name.
    if (std::optional<int> done = read_command_line(argc, argv, help, common, read_own)) return done;
    options.modules = common.modules_dir;
    if (options.input.empty()) return usage_error("render", "no module or panel file given");
    if (options.output.empty()) return usage_error("render", "no output picture given (-o OUT.png)");
    // A height alone is refused here; a width alone is fine, as the height then follows from the
    // proportions.
    if (options.size.height > 0 && options.size.width == 0) return usage_error("render", "--height needs --width");
    bool panel = is_panel_file(options.input);
    if (panel && options.size.width > 0)
        return usage_error("render", "--width and --height apply to a module; a panel file gives each gauge's size");
    // Both options select windows, which a module does not have. When both are given, the message
    // names --screen.
    if (!panel && (options.screen || options.window))
        return usage_error("render", std::string(options.screen ? "--screen" : "--window") + " applies to a panel file");
    if (options.screen && options.window)
        return usage_error("render", "--screen draws every window shown at the start; give it or --window");
    return std::nullopt;
}

// One picture painted by the update cycles: a gauge, or a panel window.
struct Sheet {
    // Bound to the gauges and fonts it was given, so it must not be used after the Panel or the
    // text engine is gone.
    std::unique_ptr<render::PanelPainter> painter;
    // Held by pointer, so its address stays the same when the sheet list grows or the Picture is
    // moved; the composing step later passes these addresses on.
    std::unique_ptr<render::Canvas> canvas;
    // Filled in only by place_panel with --screen; in the other modes nothing reads it.
    panel_file::ScreenBox box; // with --screen, where it sits
};

// The gauges to draw, in their sheets, and how the picture is made of them.
struct Picture {
    std::vector<Sheet> sheets;   // from the bottom up
    // Remembered rather than thrown, because the picture is still written before the status is
    // returned.
    bool gauges_left_out = false; // something that makes the exit status 1
};

// Elements a gauge leaves out of its picture, one line each.
void print_warnings(const Gauge& gauge) {
    for (const std::string& warning : gauge.warnings()) std::fprintf(stderr, "%s\n", warning.c_str());
}

// Puts the input's name in front of the canvas's own error, so that a size it refuses is reported
// against the file the user named.
std::unique_ptr<render::Canvas> make_canvas(const Options& options, Size size) {
    try {
        return std::make_unique<render::Canvas>(size);
    } catch (const HostError& e) {
        throw HostError(options.input + ": " + e.what());
    }
}

// Loads the single gauge at the requested size and gives it a sheet exactly as large as the gauge
// turns out to be. The size is asked for after loading, because a width or height left out is
// settled only then.
Picture place_module(const Options& options, Panel& panel, platform::TextEngine& fonts) {
    Gauge& gauge = panel.load(module_argument(options.input, options.modules), options.size);
    print_warnings(gauge);
    Picture picture;
    Sheet& sheet = picture.sheets.emplace_back();
    // The gauge sits at 0, 0 and its canvas has its display size, so no margin is left around it.
    sheet.painter = std::make_unique<render::PanelPainter>(fonts, 0);
    sheet.painter->add(gauge, 0, 0);
    sheet.canvas = make_canvas(options, gauge.display_size());
    return picture;
}

// The windows --screen draws (those shown at the start), else the one asked for.
std::vector<int> windows_drawn(const Options& options, const panel_file::PanelFile& file) {
    // Without --screen the result has exactly one number, 0 unless --window gave another;
    // place_panel takes the first element on the strength of that.
    if (!options.screen) return {options.window.value_or(0)};
    std::vector<int> numbers;
    // The order of visible_windows is kept, and the numbers are handed on in that order.
    for (const panel_file::Window* w : file.visible_windows()) numbers.push_back(w->number);
    return numbers;
}

// Entries of the gauges folder that lead nowhere, one line each: found
// passed over, named only when asked to be strict. Returns how many.
int broken_links(const std::string& gauges_dir) {
    int count = 0;
    try {
        for (const panel_file::FolderEntry& entry : panel_file::folder_entries(gauges_dir))
            if (entry.kind == panel_file::FolderEntry::broken_link) {
                std::fprintf(stderr, "gauges folder %s: %s is a link to nothing (or a loop of links), passed over\n",
                             gauges_dir.c_str(), entry.name.c_str());
                ++count;
            }
    } catch (const HostError&) {
        // A folder that cannot be read was named with the gauges.
    }
    // After a failed read this is what was counted before the failure, so an unreadable folder
    // does not add a second error of its own.
    return count;
}

// Reads the panel file, has the chosen windows laid out with their gauges loaded, and makes one
// sheet for each layout that came back. Throws when nothing can be drawn; smaller troubles are
// printed and at most set gauges_left_out.
Picture place_panel(const Options& options, Panel& panel, platform::TextEngine& fonts) {
    panel_file::PanelFile file = panel_file::read_panel_file(panel_file::find_panel_file(options.input));
    std::vector<int> numbers = windows_drawn(options, file);
    if (!options.screen && !file.window(numbers.front())) {
        // The file's warnings are printed here because this path ends before the layouts, whose
        // warning list is the one printed otherwise. They may well explain why the window is
        // absent.
        for (const panel_file::Warning& warning : file.warnings) std::fprintf(stderr, "%s\n", warning.text.c_str());
        // An otherwise empty window, made only so that section() words the name for the message.
        panel_file::Window named;
        named.number = numbers.front();
        throw HostError(file.path + ": no " + named.section() + " panel window");
    }
    live::PanelLayouts layouts = live::load_panel_layouts(panel, file, options.modules, numbers);
    for (const panel_file::Warning& warning : layouts.warnings) std::fprintf(stderr, "%s\n", warning.text.c_str());
    // Thrown after the warnings are out, so the reasons come before the conclusion. It also
    // guarantees at least one sheet to render_picture.
    if (layouts.windows.empty()) throw HostError(file.path + ": no window of the panel can be drawn");
    Picture picture;
    // A gauge that failed counts with or without --strict; a mere warning counts only with it.
    picture.gauges_left_out = layouts.gauges_failed || (options.strict && !layouts.warnings.empty());
    // The folder is searched for broken links only when strict, so an ordinary run prints nothing
    // about them.
    if (options.strict && broken_links(options.modules) > 0) picture.gauges_left_out = true;
    for (const live::PanelLayout& layout : layouts.windows) {
        for (const live::PlacedGauge& g : layout.gauges) print_warnings(*g.gauge);
        // The reference is good only until the next emplace_back, so each round finishes its sheet
        // before another is added.
        Sheet& sheet = picture.sheets.emplace_back();
        sheet.painter = std::make_unique<render::PanelPainter>(fonts, layout.background);
        live::add_layout(*sheet.painter, layout);
        sheet.canvas = make_canvas(options, layout.size);
        // The box is measured in screen pixels while the canvas stays at panel size: a 401 x 300
        // window at scale 1.5 is offered as 601 x 450, fractions cut off. The stretching happens
        // later, when the view is drawn.
        if (options.screen)
            sheet.box = panel_file::place_window(layout.place,
                                                 {static_cast<int32_t>(layout.size.width * options.scale),
                                                  static_cast<int32_t>(layout.size.height * options.scale)},
                                                 *options.screen);
    }
    return picture;
}

int render_picture(const Options& options) {
    // Fonts and panel are declared before the picture, so they are destroyed after it and outlive
    // the painters that were given them.
    platform::TextEngine fonts(platform::default_font_folder(), std::cerr);
    Panel panel;
    // Must come before the loading below: a gauge being installed can already read these variables
    // and meet these failures.
    for (auto [id, value] : options.variables) panel.variables().set(id, value);
    for (int32_t key : options.failures) panel.failures().set(key, true);

    Picture picture = is_panel_file(options.input) ? place_panel(options, panel, fonts)
                                                   : place_module(options, panel, fonts);
    render::Lighting lighting = options.night ? render::Lighting::night : render::Lighting::day;
    auto paint = [&] {
        for (Sheet& sheet : picture.sheets) sheet.painter->paint(*sheet.canvas, lighting);
    };
    // Every cycle is painted, not only the last. With --updates 3 the same canvases are painted
    // three times, and what an element showed in an earlier cycle can still matter to the final
    // picture.
    for (int32_t n = 0; n < options.updates; ++n) {
        panel.cycle();
        paint();
    }
    // With no cycles the loop never paints, so this one pass draws the gauges as they stand after
    // installation.
    if (options.updates == 0) paint();

    // There is a first sheet in every case: place_module adds one, and place_panel throws when it
    // has none. Without --screen it is also the only one.
    const render::Canvas* written = picture.sheets.front().canvas.get();
    std::unique_ptr<render::Canvas> screen;
    if (options.screen) {
        screen = make_canvas(options, *options.screen);
        std::vector<viewer::PlacedPicture> windows;
        // These entries borrow the sheets' canvases; the picture keeps them alive until the
        // function returns.
        for (const Sheet& sheet : picture.sheets) windows.push_back({sheet.canvas.get(), sheet.box});
        viewer::draw_view(*screen, windows);
        // From here on the composed canvas is what gets written; it is owned outside the branch so
        // that the pointer stays good.
        written = screen.get();
    } else if (options.scale_given) {
        // The one window as view shows it at that scale.
        Size size = written->size();
        // Fractions are cut off, and a side never falls below one pixel: 333 at scale 0.25 becomes
        // 83, while 3 would become 0 and is raised to 1.
        Size shown{std::max(1, static_cast<int32_t>(size.width * options.scale)),
                   std::max(1, static_cast<int32_t>(size.height * options.scale))};
        screen = make_canvas(options, shown);
        // The box starts at 0, 0 and covers the whole canvas, so the window fills it with no
        // desktop around it.
        viewer::draw_view(*screen, {{written, {0, 0, shown.width, shown.height}}});
        written = screen.get();
    }
    written->write_png(options.output);
    std::printf("wrote %s (%d x %d)\n", options.output.c_str(), written->size().width, written->size().height);
    // Reached only once the picture has been written, so status 1 from here means a file exists
    // but is incomplete or, with --strict, drew warnings.
    return picture.gauges_left_out ? 1 : 0;
}

int run(int argc, char** argv) {
    Options options;
    // Bad arguments and help return their own status before the try block, which keeps them apart
    // from the status 1 of a failed run.
    if (std::optional<int> done = parse_options(argc, argv, options)) return *done;
    try {
        return render_picture(options);
    } catch (const HostError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}

} // namespace

// A const object at namespace scope is private to its file unless declared extern, so the word is
// needed for other files to link to the command.
extern const Command render_command = {"render", "draw a module or a panel file to a PNG", run};

} // namespace app
