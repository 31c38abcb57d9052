/*
 * Settles default locations by probing the disk, starting from the executable's folder rather than
 * the working directory. The probes use the error_code overloads, so a path that can't be examined
 * counts as absent instead of throwing.
 */
#include "app/default_paths.h"

#include <filesystem>
#include <system_error>

#include "platform/file_names.h"
#include "platform/module_library.h"

namespace app {

std::string default_gauges_folder() {
    std::string beside = platform::executable_directory();
    std::string gauges = platform::joined(beside, "Gauges"), dist = platform::joined(beside, "dist");
    std::error_code error;
    if (!std::filesystem::is_directory(platform::file_path(gauges), error) &&
        std::filesystem::is_directory(platform::file_path(dist), error))
        return dist;
    return gauges;
}

std::string bundled_panel_file() {
    std::string installed = platform::joined(platform::executable_directory(), "panels/panel.cfg");
    std::error_code error;
    // The source-tree path is returned unchecked, so a missing panel shows only when the caller
    // opens it.
    if (std::filesystem::is_regular_file(platform::file_path(installed), error)) return installed;
    return platform::joined(PANELHOST_SOURCE_DIR, "panels/panel.cfg");
}

} // namespace app
