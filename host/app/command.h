// The panelhost subcommands: each command's source defines one of these, and
// app/command_table.cpp lists them all.
#pragma once

#include <cstdio>
#include <cstring>
#include <string>

namespace app {

struct Command {
    const char* name;
    const char* summary; // one line for `panelhost --help`
    // argv[0] is the command's name; returns the exit status.
    int (*run)(int argc, char** argv);
};

// Ended by null.
extern const Command* const commands[];

// --help, -h, and /? as Windows' own commands take it.
inline bool is_help(const char* arg) {
    return std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0 || std::strcmp(arg, "/?") == 0;
}

// A bad command line: one line naming the command, exit status 2.
inline int usage_error(const char* command, const std::string& message) {
    std::fprintf(stderr, "panelhost %s: %s (see panelhost %s --help)\n", command, message.c_str(), command);
    return 2;
}

} // namespace app
