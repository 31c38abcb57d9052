// The outcome of a `panelhost run` as JUnit XML, the report CI systems show:
// one test suite of one test case per scenario file, a failed file's
// "FILE:LINE: message" in its failure (an unreadable or unparseable file's in
// an error).
#pragma once

#include <span>
#include <string>

#include "scenario/scenario_runner.h"

namespace scenario {

// How one file went: its failure's "FILE:LINE: message" when it did not pass.
struct FileOutcome {
    std::string path;
    ScenarioResult result = ScenarioResult::passed;
    std::string message;
    double seconds = 0;
};

std::string junit_report(std::span<const FileOutcome> outcomes, const RunOptions& options);
// Writes junit_report() to `path`; throws core::HostError("PATH: cannot write the report: reason").
void write_junit_report(const std::string& path, std::span<const FileOutcome> outcomes, const RunOptions& options);

} // namespace scenario
