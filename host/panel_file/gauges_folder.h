// Files a panel file names, found only inside their folders: modules in the
// gauges folder, backgrounds in the panel folder.
#pragma once

#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "panel_file/panel_file.h"

namespace panel_file {

// NAME ends in .gau or .dll (in any case).
bool has_module_ending(const std::string& name);

// The module file NAME means in the gauges folder: NAME itself if it ends in
// .gau or .dll, else NAME.gau, else NAME.dll, in any case (find_in_folder).
std::optional<std::string> find_module_file(const std::string& gauges_dir, const std::string& name);

// A name that can only mean a file directly inside the gauges folder: not
// empty, no path separator (/ or \), no drive colon, no "..", no control
// character.
bool is_plain_module_name(const std::string& name);

// The first of `names` that is a file directly inside `folder`; failing that,
// a file whose name differs from one of them only in case (the simulator's
// file names are case-blind). Entries that lead nowhere are passed over.
// Nothing when there is none; throws HostError(folder_fault) when the folder
// cannot be read.
std::optional<std::string> find_in_folder(const std::string& folder, const std::vector<std::string>& names);

// An entry of a folder, by what its name leads to (through links).
struct FolderEntry {
    enum Kind { file, folder, broken_link, other };
    std::string name;
    Kind kind;
};

// The entries of `folder`, in the order the system lists them. A link that
// leads nowhere (or into a loop of links) is a broken_link entry; throws
// HostError(folder_fault) when the folder itself cannot be read.
std::vector<FolderEntry> folder_entries(const std::string& folder);

// What is wrong with `folder`, that opening it gave `error`, in a user's
// terms: "folder F not found", "F is not a folder", "folder F cannot be read:
// reason".
std::string folder_fault(const std::string& folder, std::error_code error);

// The module file a placement names (find_module_file). Nothing when the
// folder holds none; throws HostError("PANEL:LINE: ...") for a name that is a
// path or a folder that cannot be read.
std::optional<std::string> locate_module(const std::string& gauges_dir, const PanelFile& file,
                                         const GaugePlacement& placement);

// locate_module, throwing HostError("PANEL:LINE: module ... is not in the
// gauges folder ...") when there is none.
std::string find_module(const std::string& gauges_dir, const PanelFile& file, const GaugePlacement& placement);

} // namespace panel_file
