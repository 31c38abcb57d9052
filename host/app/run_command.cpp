// panelhost run: scenario scripts against the modules of one folder.
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "app/command.h"
#include "app/common_options.h"
#include "scenario/scenario_runner.h"
#include "core/x87_setting.h"

namespace app {
namespace {

// Turns the command line into RunOptions and a list of scenario files, then leaves the running,
// the reporting and the exit status to run_scenario_files. Arguments may come in any order,
// because nothing runs before the whole line has been read.
const char* const help = R"(usage: panelhost run [--modules DIR] [--x87 WORD] [--call-limit S]
       [--write-pictures] [--junit FILE.xml] FILE...

Runs each scenario file on a fresh panel, loading modules from DIR (default:
the Gauges or dist folder beside this executable). A file stops at its first
unmet expectation, printed as FILE:LINE: expected ..., got ...; the others
still run.
Prints "N passed, M failed" at the end.

--write-pictures makes each `expect picture FILE.png` write the gauge's
picture where FILE.png is missing or differs, instead of failing there.
--junit FILE.xml also writes the results as JUnit XML, one test case per
scenario file, for a CI system to show.

--x87 WORD (32-bit Windows only) runs every call into a module with that x87
control word, as a host under a 3-D driver would: single, double or extended
precision, optionally with -down, -up or -chop rounding (single-chop); a
module must hand the word back unchanged.

A fault in a module's code (its start-up code, init, deinit, a routine,
callback or handler), and a call into it that has not returned within the
call limit, is reported at its line and the run goes on with the next file.

exit status: 0 all passed, 1 a scenario failed, 2 a file could not be read or parsed,
or the JUnit report could not be written.
The language is described in docs/scenarios.md.
)";

int run(int argc, char** argv) {
    scenario::RunOptions options;
    CommonOptions common;
    std::vector<std::string> files;
    // Called for the arguments of this command; an empty result means accepted, other text is the
    // error to show.
    auto read_own = [&](ArgumentCursor& cursor) -> std::string {
        std::string arg = cursor.argument();
        if (arg == "--write-pictures") {
            options.write_pictures = true;
        } else if (arg == "--junit") {
            const char* file = cursor.take_value();
            if (file == nullptr) return "--junit needs a file";
            options.junit_path = file;
        } else if (arg == "--x87") {
            const char* word = cursor.take_value();
            // The word is put into effect while the line is still being read rather than stored in
            // the options, so it is already set when the first module is loaded. A word that is
            // refused comes back as error text.
            return word == nullptr ? "--x87 needs a control word" : core::use_x87_setting(word);
        } else if (arg.size() > 1 && arg[0] == '-') {
            return "unknown option " + arg;
        } else {
            // Files keep their command-line order, and one named twice is listed twice.
            files.push_back(arg);
        }
        return "";
    };
    if (std::optional<int> done = read_command_line(argc, argv, help, common, read_own)) return *done;
    // Copied only now, since the shared options are complete only after the whole line has been
    // read.
    options.modules_dir = common.modules_dir;
    if (files.empty()) return usage_error("run", "no scenario file given");
    return scenario::run_scenario_files(files, options, std::cout, std::cerr);
}

} // namespace

// Only this object leaves the file; the unnamed namespace lets each command use the names help and
// run for its own.
extern const Command run_command = {"run", "run scenario scripts against gauge modules", run};

} // namespace app
