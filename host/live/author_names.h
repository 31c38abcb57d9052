// A gauge author's own names for the live panel, from an optional text file
// beside the module: the help texts of its mouse areas' help ids, which the
// strip shows, and its variables' names and nudge steps, which the variable
// panel shows and uses. For flaps.gau the file is flaps.names:
//
//     # FLAPS: the flap position indicator
//     help 0xA5F0 Flap lever
//     variable 0x0BDC flap position
//     step 0x0BDC 1638.3
//
// One entry a line: `help ID TEXT`, `variable ID NAME` or `step ID STEP`
// (ID decimal or 0x hex, STEP a positive number); `#` starts a comment, blank
// lines are skipped. docs/writing_a_gauge.md describes it for authors.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/module.h"

namespace live {

struct AuthorNames {
    std::map<int32_t, std::string> help;      // by help id
    std::map<int32_t, std::string> variables; // by variable id
    std::map<int32_t, double> steps;          // by variable id
};

// The names file of the module at `module_path`: its name with the extension
// replaced by .names.
std::string author_names_path(const std::string& module_path);

// Reads a names file; a file that is not there gives no names. A line that
// does not fit the format is left out with a warning "FILE:LINE: ...".
AuthorNames read_author_names(const std::string& path, std::vector<std::string>& warnings);

// The names of `module`, read at the first call for its file and again once
// the file has changed (looked at no more than once a second); warnings go
// to stderr once. The reference stays valid for the process's life.
const AuthorNames& author_names(const core::Module& module);

} // namespace live
