/*
 * Finds the files that names in a panel file stand for, and words the errors when it cannot.
 * find_module goes through locate_module, which checks the name and adds the panel file's line to
 * folder errors, then find_module_file, which chooses the endings, and find_in_folder, which
 * searches. A missing file travels up as an empty optional until find_module makes it an error,
 * while an unreadable folder is thrown from folder_entries.
 */
#include "panel_file/gauges_folder.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "core/host_error.h"
#include "panel_file/config_lines.h"
#include "platform/file_names.h"

namespace panel_file {
namespace {

namespace fs = std::filesystem;

std::string line_of(const PanelFile& file, const GaugePlacement& placement) {
    return file.path + ":" + std::to_string(placement.line) + ": ";
}

} // namespace

bool has_module_ending(const std::string& name) {
    std::string l = lower(name);
    return l.size() > 4 && (l.ends_with(".gau") || l.ends_with(".dll"));
}

std::optional<std::string> find_module_file(const std::string& gauges_dir, const std::string& name) {
    // A name with an ending is looked up as it is, never with a second ending added. The name is
    // not checked for path parts here; locate_module does that before it calls.
    if (has_module_ending(name)) return find_in_folder(gauges_dir, {name});
    return find_in_folder(gauges_dir, {name + ".gau", name + ".dll"});
}

bool is_plain_module_name(const std::string& name) {
    if (name.empty() || name.find("..") != std::string::npos) return false;
    for (unsigned char c : name)
        if (c == '/' || c == '\\' || c == ':' || c < 0x20 || c == 0x7F) return false;
    return true;
}

std::optional<std::string> find_in_folder(const std::string& folder, const std::vector<std::string>& names) {
    fs::path dir = platform::file_path(folder);
    // All names are tried as written before case is disregarded. Where the file system tells case
    // apart, a folder with KORVAP.GAU and korvap.dll gives the .dll for "korvap".
    for (const std::string& name : names) {
        std::error_code absent; // a name that is not there is only a miss
        if (fs::is_regular_file(dir / platform::file_path(name), absent)) return platform::joined(folder, name);
    }

    std::vector<std::string> entries;
    // A folder that cannot be opened looks like a plain miss in the loop above; listing it here is
    // what brings the error out.
    for (const FolderEntry& entry : folder_entries(folder))
        if (entry.kind == FolderEntry::file) entries.push_back(entry.name);
    // The system lists entries in no set order, so sorting makes the choice repeatable when
    // several names differ only in case.
    std::sort(entries.begin(), entries.end());
    for (const std::string& name : names)
        for (const std::string& entry : entries)
            if (lower(entry) == lower(name)) return platform::joined(folder, entry);
    return std::nullopt;
}

std::vector<FolderEntry> folder_entries(const std::string& folder) {
    std::error_code error;
    fs::directory_iterator it(platform::file_path(folder), error);
    if (error) throw core::HostError(folder_fault(folder, error));
    std::vector<FolderEntry> entries;
    for (; it != fs::directory_iterator(); it.increment(error)) {
        if (error) throw core::HostError("folder " + folder + " cannot be read: " + error.message());
        // Each entry's check has its own error: a link to nothing, or a loop
        // of links, is that entry's matter, never the folder's.
        std::error_code own;
        // status follows links, so a link to a file counts as a file. Only a name that leads to
        // neither a file nor a folder is asked whether it is itself a link.
        fs::file_status status = it->status(own);
        FolderEntry entry{platform::file_name(it->path().filename()), FolderEntry::other};
        if (fs::is_regular_file(status)) {
            entry.kind = FolderEntry::file;
        } else if (fs::is_directory(status)) {
            entry.kind = FolderEntry::folder;
        } else if (it->is_symlink(own)) {
            entry.kind = FolderEntry::broken_link;
        }
        entries.push_back(std::move(entry));
    }
    // An increment that fails makes the iterator equal to the end, which leaves the loop just as a
    // finished listing does. Without this check a partly read folder would pass for a complete
    // one.
    if (error) throw core::HostError("folder " + folder + " cannot be read: " + error.message());
    return entries;
}

std::string folder_fault(const std::string& folder, std::error_code error) {
    std::error_code ignored;
    // The path is looked at afresh, so that a path to an ordinary file is reported as not a folder
    // whatever error opening it gave. The system's own reason is used only for a folder that is
    // there.
    fs::file_status status = fs::status(platform::file_path(folder), ignored);
    if (!fs::exists(status)) return "folder " + folder + " not found";
    if (!fs::is_directory(status)) return folder + " is not a folder";
    return "folder " + folder + " cannot be read: " + error.message();
}

std::optional<std::string> locate_module(const std::string& gauges_dir, const PanelFile& file,
                                         const GaugePlacement& placement) {
    if (!is_plain_module_name(placement.module))
        throw core::HostError(line_of(file, placement) + "module \"" + placement.module +
                               "\" is a path; name a file of the gauges folder");
    try {
        return find_module_file(gauges_dir, placement.module);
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
