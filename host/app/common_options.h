// What every command's command line takes alike: --help (also -h and /?)
// anywhere on it, --call-limit S, and --modules DIR for the gauges folder.
// Each command reads its own options inside the same loop, so that a bad
// one is the same one-line usage error everywhere.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "app/default_paths.h"

namespace app {

struct CommonOptions {
    std::string modules_dir = default_gauges_folder();
    bool modules_given = false; // --modules named the folder
};

// Where a command's reading stands on its command line.
class ArgumentCursor {
public:
    ArgumentCursor(int argc, char** argv) : argc_(argc), argv_(argv) {}

    // Moves to the next argument (the first after the command's name at the
    // start); false past the last.
    bool next() { return ++index_ < argc_; }
    std::string argument() const { return argv_[index_]; }
    // The argument after this one, taken as its value; null when there is none.
    const char* take_value() { return index_ + 1 < argc_ ? argv_[++index_] : nullptr; }

private:
    int argc_;
    char** argv_;
    int index_ = 0;
};

// Reads a command's arguments (argv[0] is its name). With --help, -h or /?
// among them, prints `help` and the --call-limit paragraph and returns 0.
// Else takes --call-limit S (setting the limit) and --modules DIR or
// --modules=DIR itself, and hands every other argument in turn to
// `read_own`, which takes it (and any value after it) and returns "", or
// what is wrong with it. Returns 2 after the usage error for the first bad
// argument; nothing when the command goes on.
std::optional<int> read_command_line(int argc, char** argv, std::string_view help, CommonOptions& common,
                                     const std::function<std::string(ArgumentCursor&)>& read_own);

// The value of view's and render's --scale: window pixels per panel pixel,
// 0.25 to 8. Returns "", or what is wrong with it.
std::string read_scale(ArgumentCursor& cursor, double& scale);

} // namespace app
