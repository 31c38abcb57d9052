// panelhost run: scenario scripts against the modules of one folder.
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "app/call_limit_option.h"
#include "app/command.h"
#include "app/default_paths.h"
#include "scenario/scenario_runner.h"
#include "core/x87_setting.h"

namespace app {
namespace {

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
    options.modules_dir = default_gauges_folder();
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (is_help(argv[i])) {
            std::fputs(help, stdout);
            std::fputs(kCallLimitHelp, stdout);
            return 0;
        }
        if (std::optional<std::string> refused = take_call_limit(argc, argv, i)) {
            if (!refused->empty()) return usage_error("run", *refused);
        } else if (arg == "--modules") {
            if (++i == argc) return usage_error("run", "--modules needs a folder");
            options.modules_dir = argv[i];
        } else if (arg.rfind("--modules=", 0) == 0) {
            options.modules_dir = arg.substr(10);
        } else if (arg == "--write-pictures") {
            options.write_pictures = true;
        } else if (arg == "--junit") {
            if (++i == argc) return usage_error("run", "--junit needs a file");
            options.junit_path = argv[i];
        } else if (arg == "--x87") {
            if (++i == argc) return usage_error("run", "--x87 needs a control word");
            std::string refused = core::use_x87_setting(argv[i]);
            if (!refused.empty()) return usage_error("run", refused);
        } else if (arg.size() > 1 && arg[0] == '-') {
            return usage_error("run", "unknown option " + arg);
        } else {
            files.push_back(arg);
        }
    }
    if (files.empty()) return usage_error("run", "no scenario file given");
    return scenario::run_scenario_files(files, options, std::cout, std::cerr);
}

} // namespace

extern const Command run_command = {"run", "run scenario scripts against gauge modules", run};

} // namespace app
