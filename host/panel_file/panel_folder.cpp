#include "panel_file/panel_folder.h"

#include <filesystem>
#include <optional>
#include <system_error>

#include "core/host_error.h"
#include "panel_file/config_lines.h"
#include "panel_file/gauges_folder.h"

namespace panel_file {
namespace {

namespace fs = std::filesystem;

// The entry of `folder` named `name` whatever its case, a folder.
std::optional<fs::path> subfolder(const fs::path& folder, const std::string& name) {
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error))
        if (lower(entry.path().filename().string()) == name && entry.is_directory(error)) return entry.path();
    return std::nullopt;
}

} // namespace

bool is_folder(const std::string& argument) {
    std::error_code error;
    return fs::is_directory(argument, error);
}

std::string find_panel_file(const std::string& argument) {
    if (!is_folder(argument)) return argument;
    try {
        if (std::optional<std::string> file = find_in_folder(argument, {"panel.cfg"})) return *file;
        if (std::optional<fs::path> panel = subfolder(argument, "panel"))
            if (std::optional<std::string> file = find_in_folder(panel->string(), {"panel.cfg"})) return *file;
    } catch (const core::HostError& e) {
        throw core::HostError(argument + ": " + e.what());
    }
    throw core::HostError(argument + ": no panel.cfg in it or in its panel folder");
}

} // namespace panel_file
