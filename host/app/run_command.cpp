// panelhost run: scenario scripts against the modules of one folder.
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "app/command.h"
#include "app/default_paths.h"
#include "scenario/scenario_runner.h"
#include "core/x87_setting.h"

namespace app {
namespace {

const char* const help = R"(usage: panelhost run [--modules DIR] [--x87 WORD] FILE...

Runs each scenario file on a fresh panel, loading modules from DIR (default:
the Gauges or dist folder beside this executable). A file stops at its first
unmet expectation, printed as FILE:LINE: expected ..., got ...; the others
still run.
Prints "N passed, M failed" at the end.

--x87 WORD (32-bit Windows only) runs every call into a module with that x87
control word, as a host under a 3-D driver would: single, double or extended
precision, optionally with -down, -up or -chop rounding (single-chop); a
module must hand the word back unchanged.

exit status: 0 all passed, 1 a scenario failed, 2 a file could not be read or parsed.
The language is described in docs/scenarios.md.
)";

int run(int argc, char** argv) {
    std::string modules = default_gauges_folder();
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (is_help(argv[i])) {
            std::fputs(help, stdout);
            return 0;
        }
        if (arg == "--modules") {
            if (++i == argc) return usage_error("run", "--modules needs a folder");
            modules = argv[i];
        } else if (arg.rfind("--modules=", 0) == 0) {
            modules = arg.substr(10);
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
    return scenario::run_scenario_files(files, modules, std::cout, std::cerr);
}

} // namespace

extern const Command run_command = {"run", "run scenario scripts against gauge modules", run};

} // namespace app
