// Fuzz target: scenario scripts. Any text must parse or give one
// "FILE:LINE: cannot parse: ..." line. A script that parses runs against the
// delivered gauges (FUZZ_MODULES_DIR): loads, clicks, drags and values of any
// kind, where each step passes, stops at an unmet expectation or fails with
// one line, and nothing crashes. Scripts asking for more cycles than a short
// run allows are only parsed.
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "scenario/scenario.h"
#include "scenario/scenario_runner.h"

namespace {

constexpr int64_t kMostWork = 2000; // update cycles, repeat ticks and other steps of one run

void expect_one_line(const std::string& message) {
    size_t newline = message.find('\n');
    if (message.empty() || (newline != std::string::npos && newline + 1 != message.size())) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    scenario::Scenario scenario;
    try {
        scenario = scenario::parse_scenario("fuzz.scn", text);
    } catch (const scenario::ScenarioSyntaxError& error) {
        expect_one_line(error.what());
        return 0;
    }
    int64_t work = 0;
    for (const scenario::Step& step : scenario.steps)
        work += step.kind == scenario::StepKind::update || step.kind == scenario::StepKind::repeat ? step.a : 1;
    if (work > kMostWork) return 0;
    std::ostringstream errors;
    if (scenario::run_scenario(scenario, {.modules_dir = FUZZ_MODULES_DIR}, errors) != scenario::ScenarioResult::passed)
        expect_one_line(errors.str());
    else if (!errors.str().empty())
        std::abort();
    return 0;
}
