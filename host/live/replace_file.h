// Writes a file whole or not at all: into a temporary file beside the target,
// then renamed over it, so a crash or a kill while writing leaves the previous
// file (or none), never half of one.
#pragma once

#include <functional>
#include <ostream>
#include <string>

namespace live {

// Throws core::HostError("PATH: cannot write ...") when writing or renaming fails.
void replace_file(const std::string& path, const std::function<void(std::ostream&)>& write);

// Why replace_file could not write `path` now ("folder /x does not exist",
// "cannot create files in folder /x: Permission denied"), or empty when it
// could: the folder is there and takes the temporary file.
std::string replace_file_problem(const std::string& path);

} // namespace live
