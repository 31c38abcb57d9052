#include "panel_file/gauges_folder.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "core/host_error.h"
#include "panel_file/config_lines.h"

namespace panel_file {
namespace {

namespace fs = std::filesystem;

bool ends_with_module_extension(const std::string& name) {
    std::string l = lower(name);
    return l.size() > 4 && (l.ends_with(".gau") || l.ends_with(".dll"));
}

std::string line_of(const PanelFile& file, const GaugePlacement& placement) {
    return file.path + ":" + std::to_string(placement.line) + ": ";
}

} // namespace

bool is_plain_module_name(const std::string& name) {
    if (name.empty() || name.find("..") != std::string::npos) return false;
    for (unsigned char c : name)
        if (c == '/' || c == '\\' || c == ':' || c < 0x20 || c == 0x7F) return false;
    return true;
}

std::optional<std::string> find_in_folder(const std::string& folder, const std::vector<std::string>& names) {
    fs::path dir(folder);
    std::error_code error;
    for (const std::string& name : names)
        if (fs::is_regular_file(dir / name, error)) return (dir / name).string();

    std::vector<std::string> entries;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir, error))
        if (entry.is_regular_file(error)) entries.push_back(entry.path().filename().string());
    if (error) throw core::HostError("folder " + folder + " cannot be read: " + error.message());
    std::sort(entries.begin(), entries.end());
    for (const std::string& name : names)
        for (const std::string& entry : entries)
            if (lower(entry) == lower(name)) return (dir / entry).string();
    return std::nullopt;
}

std::optional<std::string> locate_module(const std::string& gauges_dir, const PanelFile& file,
                                         const GaugePlacement& placement) {
    if (!is_plain_module_name(placement.module))
        throw core::HostError(line_of(file, placement) + "module \"" + placement.module +
                               "\" is a path; name a file of the gauges folder");
    std::vector<std::string> names;
    if (ends_with_module_extension(placement.module)) {
        names = {placement.module};
    } else {
        names = {placement.module + ".gau", placement.module + ".dll"};
    }
    try {
        return find_in_folder(gauges_dir, names);
    } catch (const core::HostError& e) {
        throw core::HostError(line_of(file, placement) + "gauges " + e.what());
    }
}

std::string find_module(const std::string& gauges_dir, const PanelFile& file, const GaugePlacement& placement) {
    if (std::optional<std::string> found = locate_module(gauges_dir, file, placement)) return *found;
    throw core::HostError(line_of(file, placement) + "module \"" + placement.module +
                           "\" is not in the gauges folder " + gauges_dir);
}

} // namespace panel_file
