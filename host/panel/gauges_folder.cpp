/*
 * Turns the module name of a gauge placement into the path of a file in the gauges folder, or
 * throws a HostError that begins with the panel file's path and line. find_module refuses names
 * that are not plain before it touches the disk, settles which file names to look for, tries them
 * as written, and last compares them with the folder's entries without regard to case.
 */
#include "panel/gauges_folder.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>
#include <vector>

#include "core/host_error.h"

namespace panel_file {
namespace {

namespace fs = std::filesystem;

std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

bool ends_with_module_extension(const std::string& name) {
    std::string l = lower(name);
    // Something must stand before the ending: ".gau" alone does not count as having one.
    return l.size() > 4 && (l.ends_with(".gau") || l.ends_with(".dll"));
}

} // namespace

bool is_plain_module_name(const std::string& name) {
    if (name.empty() || name.find("..") != std::string::npos) return false;
    // Taken as unsigned, bytes from 0x80 up, as in accented names, are not negative and so do not
    // fall under the control character test.
    for (unsigned char c : name)
        if (c == '/' || c == '\\' || c == ':' || c < 0x20 || c == 0x7F) return false;
    return true;
}

std::string find_module(const std::string& gauges_dir, const PanelFile& file, const GaugePlacement& placement) {
    std::string where = file.path + ":" + std::to_string(placement.line) + ": ";
    if (!is_plain_module_name(placement.module))
        throw panel::HostError(where + "module \"" + placement.module + "\" is a path; name a file of the gauges folder");
    std::vector<std::string> names;
    if (ends_with_module_extension(placement.module)) {
        names = {placement.module};
    } else {
        names = {placement.module + ".gau", placement.module + ".dll"};
    }
    fs::path folder(gauges_dir);
    std::error_code error;
    for (const std::string& name : names)
        if (fs::is_regular_file(folder / name, error)) return (folder / name).string();

    std::vector<std::string> entries;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error))
        if (entry.is_regular_file(error)) entries.push_back(entry.path().filename().string());
    if (error) throw panel::HostError(where + "gauges folder " + gauges_dir + " cannot be read: " + error.message());
    std::sort(entries.begin(), entries.end());
    // The wanted names are the outer loop, so a .gau in any case goes before a .dll. Of KORVAP.GAU
    // and Korvap.gau the first wins, as capitals sort before small letters.
    for (const std::string& name : names)
        for (const std::string& entry : entries)
            if (lower(entry) == lower(name)) return (folder / entry).string();
    throw panel::HostError(where + "module \"" + placement.module + "\" is not in the gauges folder " + gauges_dir);
}

} // namespace panel_file
