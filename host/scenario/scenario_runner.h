// Runs scenario scripts against modules from one folder, each file on a panel
// of its own. Failures print "FILE:LINE: expected ..., got ..." to `errors`.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "scenario/scenario.h"

namespace scenario {

enum class ScenarioResult { passed, failed, unparseable };

struct RunOptions {
    std::string modules_dir;
    // `expect picture` writes the gauge's picture where the file is missing or
    // differs (and notes it) instead of failing.
    bool write_pictures = false;
    // Where run_scenario_files writes a JUnit XML report; none when empty.
    std::string junit_path;
};

// Runs one parsed scenario; stops at its first unmet expectation or error.
// Pictures are found from the folder of the scenario's path.
ScenarioResult run_scenario(const Scenario& scenario, const RunOptions& options, std::ostream& errors);

// Runs every file in order, then prints "N passed, M failed" to `out` (the
// pictures --write-pictures wrote too) and writes the JUnit report.
// Returns the exit status: 0 all passed, 2 if a file could not be parsed or
// the report could not be written, else 1.
int run_scenario_files(const std::vector<std::string>& files, const RunOptions& options, std::ostream& out,
                       std::ostream& errors);

} // namespace scenario
