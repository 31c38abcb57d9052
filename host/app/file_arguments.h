// What a file argument means: a module named as a panel file names it, and
// a file or folder given to panelhost without a command (a file "opened
// with" it, a file dropped on it).
#pragma once

#include <string>

namespace app {

// A panel file (.cfg), a panel or aircraft folder, or a module file (.gau,
// .dll) that exists: view opens each.
bool opens_in_view(const std::string& path);

// ARGUMENT reads as a file's name rather than a command: it holds a folder
// separator or ends as a panel or module file does.
bool names_a_file(const std::string& argument);

// A module file that exists, by its ending: view shows its gauge alone.
bool is_module_file(const std::string& path);

// The module file ARGUMENT means: the file itself where there is one, else a
// bare name (no folder in it) found in `gauges_dir` as a panel file's gauge
// line finds it, NAME.gau before NAME.dll. Throws HostError("ARGUMENT:
// reason") when there is neither.
std::string module_argument(const std::string& argument, const std::string& gauges_dir);

} // namespace app
