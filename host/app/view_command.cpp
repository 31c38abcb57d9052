// panelhost view: the live panel in a window.
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <filesystem>
#include <string>
#include <system_error>

#include "app/command.h"
#include "app/common_options.h"
#include "app/default_paths.h"
#include "app/file_arguments.h"
#include "core/host_error.h"
#include "live/replace_file.h"
#include "panel_file/panel_folder.h"
#include "platform/file_names.h"
#include "viewer/key_bindings.h"
#include "viewer/viewer.h"

namespace app {
namespace {

// First part of the help text. view() puts viewer::key_help() and then help_options after it, so
// it has to end with a line break for the next section to start on a line of its own.
const char* const help_usage = R"(usage: panelhost view [PANEL|MODULE] [options]

Opens the panel PANEL live: a panel file (panel.cfg format), a panel folder
holding panel.cfg, or an aircraft folder whose panel folder holds it; or a
module file MODULE (.gau, .dll) alone, its gauge at its default size, the
module's folder its gauges folder. The gauges run at 18 updates a second on
the built-in aircraft model, which answers every key event they send. Without
PANEL it opens the bundled panel, panels/panel.cfg. `panelhost` with no
command does the same with what it is given: nothing, or one file or folder
(a file dropped on panelhost.exe).

mouse: click buttons and knob halves; hold a knob half or the V/S wheel to keep
       it turning; drag a throttle lever. The wheel over a knob or the V/S wheel
       turns it a step a notch (up: the right half, UP); over a lever it moves
       the lever a thirty-second of its travel a notch. The strip under the panel
       names the control under the pointer and lists the last key events and
       what each moved.
windows: each visible panel window (visible=1, or window 00 when none says so)
       opens as a desktop window of its own, titled by its [Window Titles]
       name, where the panel file places it on the screen (window_pos and
       window_size, else position, else centred: docs/panel_files.md), the
       others above the main window (00); the strip and the variable panel
       stay in the main window.
)";

// The keys section comes from the viewer's key table (viewer/key_bindings.h).
const char* const help_options = R"(
options:
  --modules DIR      the gauges folder (default: Gauges or dist
                     beside panelhost)
  --scale S          window pixels per panel pixel at the start, 0.25 to 8
                     (default 1); the window can be resized, the panel follows
  --dump-state FILE  write the panel's state (texts, values, variables, the
                     last key events) to FILE on F12, when the window closes
                     and (--stop-on-fault) when a gauge faults, and to
                     FILE.png the window's picture drawn afresh; its folder
                     must exist and take files, or view stops at once
  --record FILE.scn  write the session, when the window closes, as a scenario
                     that panelhost run replays without the aircraft model
  --shots DIR        where F11 writes panel-YYYYMMDD-HHMMSS.png (window NN's
                     panel-YYYYMMDD-HHMMSS-wNN.png) (default: the
                     working folder)
  --no-reload        do not reload a module when its file in the gauges
                     folder changes (by default the gauge is reloaded in place)
  --stop-on-fault    a gauge whose code faults ends the session: the state
                     and the recording are written, the fault named on one
                     line, exit status 1 (by default the gauges of its module
                     are stopped and drawn as outlines with the fault's line,
                     and the session goes on; a rebuilt module reloads them)

exit status: 0 the window was closed, 1 the panel (no gauge of it loads), the
window or the last state write failed, or with --stop-on-fault a gauge faulted
(named on one line, with its routine, callback or handler and the fault),
2 bad arguments.
)";

// Where a file the session writes goes cannot take it: the line for the
// usage error, else empty. Checked at the start, so that nothing is found
// out only when the window closes.
std::string output_problem(const std::string& option, const std::string& path) {
    // An empty answer means the file can be written and is passed on as it is. Otherwise the
    // option and the path go in front, as in "--record out.scn: " followed by the reason.
    std::string problem = live::replace_file_problem(path);
    return problem.empty() ? problem : option + " " + path + ": " + problem;
}

// Like output_problem, but for an option that names a folder: the folder must exist, be a folder,
// and take a file. The first test that fails gives the message.
std::string folder_problem(const std::string& option, const std::string& folder) {
    std::error_code error;
    // The overload with an error code does not throw. A path whose status cannot be read gives a
    // status that exists() answers with false, so it is reported as not found.
    std::filesystem::file_status status = std::filesystem::status(platform::file_path(folder), error);
    if (!std::filesystem::exists(status)) return option + " " + folder + ": folder not found";
    if (!std::filesystem::is_directory(status)) return option + " " + folder + ": not a folder";
    // The pictures get their names only when they are taken, so a sample name in the folder stands
    // in for them in the check.
    std::string problem = live::replace_file_problem(platform::joined(folder, "panel-shot.png"));
    return problem.empty() ? problem : option + " " + folder + ": " + problem;
}

// Reads the arguments, checks the output paths, settles what to open, and hands over to
// viewer::run_view, whose result is the exit status. A module file and a panel take separate ways
// out at the end.
int view(int argc, char** argv) {
    viewer::ViewOptions options;
    CommonOptions common;
    // Takes one argument that belongs to this command and stores it in options, which it holds by
    // reference. It returns an empty string when the argument was accepted, else the line that
    // says what is wrong.
    auto read_own = [&](ArgumentCursor& cursor) -> std::string {
        std::string arg = cursor.argument();
        if (arg == "--scale") {
            return read_scale(cursor, options.scale);
        } else if (arg == "--record" || arg == "--shots") {
            const char* v = cursor.take_value();
            if (v == nullptr) return arg + (arg == "--record" ? " needs a file" : " needs a folder");
            (arg == "--record" ? options.record_file : options.shots_dir) = v;
        } else if (arg == "--no-reload") {
            options.reload = false;
        } else if (arg == "--stop-on-fault") {
            options.stop_on_fault = true;
        } else if (arg == "--dump-state") {
            const char* v = cursor.take_value();
            if (v == nullptr) return "--dump-state needs a file";
            options.dump_file = v;
        } else if (arg.size() > 1 && arg[0] == '-') {
            // The size test lets a lone "-" through as a panel name, while "-x" ends here.
            return "unknown option " + arg;
        } else if (!options.panel_file.empty()) {
            // Only one name is taken. An empty argument leaves panel_file empty, so it counts as
            // no name given and a later one is still accepted.
            return "give one panel file";
        } else {
            options.panel_file = arg;
        }
        return "";
    };
    const std::string help = std::string(help_usage) + viewer::key_help() + help_options;
    // A value here means the command is already finished and is its exit status; without one the
    // session goes on.
    if (std::optional<int> done = read_command_line(argc, argv, help, common, read_own)) return *done;
    // Has to follow read_command_line, which fills common. A module file opened alone may replace
    // this folder further down.
    options.gauges_dir = common.modules_dir;
    // All three checks run before the loop starts, and the first problem in the order dump,
    // record, shots is the one reported. Options that were not given yield an empty string and are
    // passed over.
    for (const std::string& problem :
         {options.dump_file.empty() ? "" : output_problem("--dump-state", options.dump_file),
          options.record_file.empty() ? "" : output_problem("--record", options.record_file),
          options.shots_dir.empty() ? "" : folder_problem("--shots", options.shots_dir)})
        if (!problem.empty()) return usage_error("view", problem);
    if (options.panel_file.empty()) options.panel_file = bundled_panel_file();
    if (is_module_file(options.panel_file)) {
        options.module_file = options.panel_file;
        // A folder given with --modules wins over the module's own folder.
        if (!common.modules_given) options.gauges_dir = panel_file::module_folder(options.module_file);
        return viewer::run_view(options, std::cerr);
    }
    try {
        // Turns what was typed, be it a file or a folder, into the panel file itself. Only this
        // search is inside the try block: a HostError from it becomes one line on stderr and exit
        // status 1, and one from run_view is not caught here.
        options.panel_file = panel_file::find_panel_file(options.panel_file);
    } catch (const core::HostError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return viewer::run_view(options, std::cerr);
}

} // namespace

// A const object at namespace scope is local to its file by default; extern gives it a name that
// other files can link to.
extern const Command view_command = {"view", "open a panel file live in a window", view};

} // namespace app
