/*
 * Sorts command-line arguments by their text and by what is on disk. names_a_file looks at the
 * text alone, so it still answers for a path that doesn't exist; the other functions query the
 * file system, and module_argument goes on to the gauges folder when the path itself isn't there.
 */
#include "app/file_arguments.h"

#include <filesystem>
#include <system_error>

#include "core/host_error.h"
#include "panel_file/config_lines.h"
#include "panel_file/gauges_folder.h"
#include "platform/file_names.h"

namespace app {

bool is_module_file(const std::string& path) {
    std::error_code error;
    return panel_file::has_module_ending(path) && std::filesystem::is_regular_file(platform::file_path(path), error);
}

bool names_a_file(const std::string& argument) {
    return argument.find_first_of("/\\") != std::string::npos || panel_file::lower(argument).ends_with(".cfg") ||
           panel_file::has_module_ending(argument);
}

bool opens_in_view(const std::string& path) {
    std::error_code error;
    std::filesystem::file_status status = std::filesystem::status(platform::file_path(path), error);
    // A folder passes whatever its name. A failed status is neither a directory nor a regular
    // file, so it ends as false.
    if (std::filesystem::is_directory(status)) return true;
    return std::filesystem::is_regular_file(status) &&
           (panel_file::lower(path).ends_with(".cfg") || panel_file::has_module_ending(path));
}

std::string module_argument(const std::string& argument, const std::string& gauges_dir) {
    std::error_code error;
    // A path that exists wins over a module of the same name in the gauges folder, and a folder
    // passes this test too.
    if (std::filesystem::exists(platform::file_path(argument), error)) return argument;
    if (!panel_file::is_plain_module_name(argument)) throw core::HostError(argument + ": no such file or folder");
    try {
        if (std::optional<std::string> found = panel_file::find_module_file(gauges_dir, argument)) return *found;
    } catch (const core::HostError& e) {
        throw core::HostError(argument + ": no such file here, and the gauges " + e.what());
    }
    throw core::HostError(argument + ": no such file here, nor a module of that name in the gauges folder " +
                           gauges_dir);
}

} // namespace app
