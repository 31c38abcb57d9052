/*
 * Leads a command's argument to a panel file, or makes up a panel for a lone module file.
 * find_panel_file looks in the folder itself before its panel subfolder, while module_panel builds
 * its result without reading the disk.
 */
#include "panel_file/panel_folder.h"

#include <filesystem>
#include <optional>
#include <system_error>

#include "core/host_error.h"
#include "panel_file/config_lines.h"
#include "panel_file/gauges_folder.h"
#include "platform/file_names.h"

namespace panel_file {
namespace {

namespace fs = std::filesystem;

// The entry of `folder` named `name` whatever its case, a folder.
std::optional<std::string> subfolder(const std::string& folder, const std::string& name) {
    // `name` must be lower case, since only the entry is lowered; the path returned keeps the
    // entry's own spelling.
    for (const FolderEntry& entry : folder_entries(folder))
        if (entry.kind == FolderEntry::folder && lower(entry.name) == name) return platform::joined(folder, entry.name);
    return std::nullopt;
}

} // namespace

// A path that is missing or cannot be examined gives false, so find_panel_file hands it back as a
// file name.
bool is_folder(const std::string& argument) {
    std::error_code error;
    return fs::is_directory(platform::file_path(argument), error);
}

std::string find_panel_file(const std::string& argument) {
    if (!is_folder(argument)) return argument;
    try {
        if (std::optional<std::string> file = find_in_folder(argument, {"panel.cfg"})) return *file;
        if (std::optional<std::string> panel = subfolder(argument, "panel"))
            if (std::optional<std::string> file = find_in_folder(*panel, {"panel.cfg"})) return *file;
    } catch (const core::HostError& e) {
        // The closing throw stands outside this try, so its message does not get the argument
        // twice.
        throw core::HostError(argument + ": " + e.what());
    }
    throw core::HostError(argument + ": no panel.cfg in it or in its panel folder");
}

PanelFile module_panel(const std::string& module_path) {
    std::string name = platform::file_name(platform::file_path(module_path).filename());
    Window window;
    window.title = name;
    // Width and height stay 0 and the gauge name empty, which gauge_line never lets through from a
    // file.
    window.gauges.push_back({.number = 0, .line = 0, .module = name, .gauge = ""});
    return {module_path, {window}};
}

std::string module_folder(const std::string& module_path) {
    fs::path parent = platform::file_path(module_path).parent_path();
    return platform::file_name(parent.empty() ? fs::path(".") : parent);
}

} // namespace panel_file
