// Runs scenario scripts against modules from one folder, each file on a panel
// of its own. Failures print "FILE:LINE: expected ..., got ..." to `errors`.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "scenario/scenario.h"

namespace scenario {

enum class ScenarioResult { passed, failed, unparseable };

// Runs one parsed scenario; stops at its first unmet expectation or error.
ScenarioResult run_scenario(const Scenario& scenario, const std::string& modules_dir, std::ostream& errors);

// Runs every file in order, then prints "N passed, M failed" to `out`.
// Returns the exit status: 0 all passed, 2 if a file could not be parsed, else 1.
int run_scenario_files(const std::vector<std::string>& files, const std::string& modules_dir, std::ostream& out,
                       std::ostream& errors);

} // namespace scenario
