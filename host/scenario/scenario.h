// A scenario script, parsed: one step per line that does something. The
// language is described in docs/scenarios.md.
#pragma once

#include <cstdint>
#include <istream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/event_log.h"

namespace scenario {

// An expected float: exact unless a tolerance was written (VALUE~TOL).
struct ExpectedValue {
    double value = 0;
    double tolerance = 0;
    bool matches(double actual) const;
    std::string text; // as written
};

enum class StepKind {
    load, use, set, update, initialize, install, kill,
    click, press, grab, repeat, drag, release,
    expect_text, expect_returned, expect_value, expect_image, expect_offset,
    expect_events, expect_var, expect_calls, expect_pixel, expect_position, expect_picture,
};

struct Step {
    int line = 0;
    StepKind kind = StepKind::update;
    std::string module;      // load: a file name in the modules folder
    std::string gauge;       // load: the gauge's name in the module; empty for its first
    std::string name;        // load, use: the placement's name (load: MODULE unless "as NAME" is given)
    int32_t a = 0, b = 0;    // load width/height, set/var id, point, element, count
    char axis = 0;           // expect value/offset: 'x', 'y' or 0
    ExpectedValue expected;  // set value (in expected.value) and float expectations
    int32_t image = 0;       // expect image
    int32_t pixel_x = 0, pixel_y = 0; // expect pixel: a point of the element's bitmap
    uint32_t colour = 0;     // expect pixel: 0xRRGGBB
    std::string text;        // expect text
    std::string picture;     // expect picture: a PNG's path from the scenario's folder
    std::vector<core::KeyEvent> events;   // expect events; empty for none
    std::vector<std::string> calls; // expect calls; empty for none
};

struct Scenario {
    std::string path;
    std::vector<Step> steps;
};

// Reads a scenario's steps one line at a time, so that a file of any length
// (a recorded session of hours) takes the room of its longest line.
class StepReader {
public:
    // `path` names the script in messages; `in` must outlive the reader.
    StepReader(std::string path, std::istream& in) : path_(std::move(path)), in_(in) {}

    // The next step, false at the end. Throws ScenarioSyntaxError with
    // "FILE:LINE: cannot parse: ..." for a bad line.
    bool next(Step& step);

private:
    std::string path_;
    std::istream& in_;
    int line_number_ = 0;
    std::string line_;
};

// Parses a whole script held in memory.
Scenario parse_scenario(const std::string& path, const std::string& text);

class ScenarioSyntaxError : public std::runtime_error {
public:
    explicit ScenarioSyntaxError(const std::string& message) : std::runtime_error(message) {}
};

} // namespace scenario
