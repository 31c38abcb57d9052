/*
 * Turns script lines into Steps. StepReader::next() takes a line, split() cuts it into words, and
 * parse_step() picks the kind from the first word and fills the fields that kind uses. A failure
 * at either stage is thrown with the path, the line number and the line itself, while
 * parse_scenario() just collects what the reader yields. Names are checked for their form here,
 * not for whether such a file or gauge exists. ExpectedValue::matches() applies, when a step runs,
 * the value and tolerance that parse_expected() stored.
 */
#include "scenario/scenario.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "core/host_service_table.h"
#include "core/number_text.h"

namespace scenario {

namespace {

// The quoted string also takes a place in `words`, as a pair of quotes, so that parse_step() can
// check its position by index while the content stays in `quoted`.
struct Words {
    std::vector<std::string> words;
    bool has_quoted = false;
    std::string quoted; // the one "..." string of the line, escapes \" and \\ resolved
};

// Splits a line into words; a `#` outside the quoted string starts a comment.
bool split(const std::string& line, Words& out) {
    std::string word;
    auto flush = [&] {
        // Hands the word over and leaves it empty for the next one; the emptiness test keeps runs
        // of blanks from adding empty words.
        if (!word.empty()) out.words.push_back(std::exchange(word, {}));
    };
    for (size_t i = 0; i < line.size(); ++i) {
        char c = line[i];
        if (c == '#') break;
        if (c == '"') {
            // A quote must begin a word and be the first on its line: ab"c" is refused, and so is
            // a second string.
            if (out.has_quoted || !word.empty()) return false;
            out.has_quoted = true;
            // Blanks and # are plain text in here. Reaching the end of the line before the closing
            // quote is an error.
            for (++i;; ++i) {
                if (i >= line.size()) return false;
                if (line[i] == '"') break;
                // Steps over the backslash of an escape so that the character after it is added.
                // Before any other character, as in C:\new, the backslash itself is kept.
                if (line[i] == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) ++i;
                out.quoted += line[i];
            }
            out.words.push_back("\"\""); // stands for the string's place
            // The closing quote must end the word as well: "abc"x is refused, while "abc"#x goes
            // on with a comment.
            if (i + 1 < line.size() && line[i + 1] != ' ' && line[i + 1] != '\t' && line[i + 1] != '#') return false;
            continue;
        }
        if (c == ' ' || c == '\t') flush();
        else word += c;
    }
    flush();
    return true;
}

// `12.5~0.5` gives the value 12.5 and the tolerance 0.5. Without a tilde find() returns npos, so
// substr() yields the whole word. A tolerance that is negative or NaN fails the last comparison.
bool parse_expected(const std::string& word, ExpectedValue& out) {
    auto tilde = word.find('~');
    out.text = word;
    if (!core::parse_float(word.substr(0, tilde), out.value)) return false;
    out.tolerance = 0;
    if (tilde == std::string::npos) return true;
    return core::parse_float(word.substr(tilde + 1), out.tolerance) && out.tolerance >= 0;
}

bool parse_event(const std::string& word, core::KeyEvent& out) {
    auto eq = word.find('=');
    return eq != std::string::npos && core::parse_integer(word.substr(0, eq), out.id) &&
           core::parse_integer(word.substr(eq + 1), out.value);
}

// Without separators, colons and the dot names, a name joined to a folder names an entry directly
// in that folder. Placement names of `load ... as` and `use` follow the same rule.
bool is_file_name(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\:") == std::string::npos;
}

// A PNG inside the scenario's folder: a relative path of plain names, ending in .png.
bool is_picture_path(const std::string& path) {
    // Five characters leave at least one before the suffix, so ".png" alone is refused.
    if (path.size() < 5 || path.find_first_of("\\:") != std::string::npos || path[0] == '/') return false;
    std::string suffix = path.substr(path.size() - 4);
    for (char& c : suffix) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (suffix != ".png") return false;
    size_t start = 0;
    // Checks each piece between slashes: "shots/a.png" gives "shots", then "a.png". The last piece
    // sets slash to the size, so start passes the size and the loop ends. "a//b.png" fails on its
    // empty middle piece.
    for (size_t slash; start <= path.size(); start = slash + 1) {
        slash = path.find('/', start);
        if (slash == std::string::npos) slash = path.size();
        std::string part = path.substr(start, slash - start);
        if (part.empty() || part == "." || part == "..") return false;
    }
    return true;
}

bool parse_axis(const std::string& word, char& axis) {
    if (word != "x" && word != "y") return false;
    axis = word[0];
    return true;
}

// Parses the words of one line into `step`; false when they do not fit the language.
bool parse_step(const Words& line, Step& step, std::string& why) {
    const auto& w = line.words;
    // The caller must pass at least one word; next() skips lines that have none.
    const std::string& verb = w[0];
    size_t n = w.size();
    // For `update` and `repeat`: the bare word takes the fallback, 0 is accepted and does nothing,
    // a negative count is refused.
    auto count_arg = [&](int32_t fallback) {
        if (n == 1) return (step.a = fallback, true);
        return n == 2 && core::parse_integer(w[1], step.a) && step.a >= 0;
    };
    auto point = [&] { return n == 3 && core::parse_integer(w[1], step.a) && core::parse_integer(w[2], step.b); };

    if (verb == "load") {
        step.kind = StepKind::load;
        // The `as NAME` tail comes off first by lowering n, so the checks below see only the
        // module and an optional width and height.
        if (n >= 4 && w[n - 2] == "as") {
            step.name = w[n - 1];
            n -= 2;
            if (!is_file_name(step.name)) return false;
        }
        if (n < 2 || n > 4) return false;
        // "a.dll!Fuel" splits into the module "a.dll" and the gauge "Fuel". Without a "!" substr()
        // takes the whole word; "a.dll!" is refused further down, because the mark must be
        // followed by a name.
        size_t bang = w[1].find('!');
        step.module = w[1].substr(0, bang);
        if (bang != std::string::npos) step.gauge = w[1].substr(bang + 1);
        if (!is_file_name(step.module)) {
            why = " (the module must be a file name inside the modules folder)";
            return false;
        }
        if (bang != std::string::npos && step.gauge.empty()) return false;
        if (step.name.empty()) step.name = step.module;
        // A size left out stays 0 in the step. A written one must be positive, so 0 cannot come
        // from the script.
        if (n >= 3 && !(core::parse_integer(w[2], step.a) && step.a > 0)) return false;
        if (n == 4 && !(core::parse_integer(w[3], step.b) && step.b > 0)) return false;
        return true;
    }
    if (verb == "use") {
        step.kind = StepKind::use;
        // A wrong number of words leaves the name empty, which is_file_name() refuses, so one
        // check covers both mistakes.
        step.name = n == 2 ? w[1] : "";
        return is_file_name(step.name);
    }
    if (verb == "set") {
        step.kind = StepKind::set;
        return n == 3 && core::parse_integer(w[1], step.a) && core::parse_float(w[2], step.expected.value);
    }
    // The comma operator sets the kind first and then returns the result of the argument check;
    // the lines below do the same.
    if (verb == "update") return (step.kind = StepKind::update, count_arg(1));
    if (verb == "repeat") return (step.kind = StepKind::repeat, count_arg(1));
    if (verb == "initialize") return (step.kind = StepKind::initialize, n == 1);
    if (verb == "install") return (step.kind = StepKind::install, n == 1);
    if (verb == "kill") return (step.kind = StepKind::kill, n == 1);
    if (verb == "release") return (step.kind = StepKind::release, n == 1);
    if (verb == "click") return (step.kind = StepKind::click, point());
    if (verb == "press") return (step.kind = StepKind::press, point());
    if (verb == "grab") return (step.kind = StepKind::grab, point());
    if (verb == "drag") return (step.kind = StepKind::drag, point());
    if (verb != "expect" || n < 2) return false;

    const std::string& what = w[1];
    auto element = [&] { return n >= 3 && core::parse_integer(w[2], step.a) && step.a >= 0; };
    if (what == "text") {
        step.kind = StepKind::expect_text;
        step.text = line.quoted;
        return n == 4 && element() && line.has_quoted && w[3] == "\"\"";
    }
    // Past this point no form takes a string. Without this test the placeholder could be taken for
    // an ordinary word.
    if (line.has_quoted) return false;
    if (what == "returned") {
        step.kind = StepKind::expect_returned;
        return n == 4 && element() && parse_expected(w[3], step.expected);
    }
    if (what == "value") {
        step.kind = StepKind::expect_value;
        // Without an axis word `axis` stays 0. Whether the element needs one depends on its kind,
        // which is known only when the step runs.
        if (n == 4) return element() && parse_expected(w[3], step.expected);
        return n == 5 && element() && parse_axis(w[3], step.axis) && parse_expected(w[4], step.expected);
    }
    if (what == "image") {
        step.kind = StepKind::expect_image;
        return n == 4 && element() && core::parse_integer(w[3], step.image);
    }
    if (what == "offset") {
        step.kind = StepKind::expect_offset;
        return n == 5 && element() && parse_axis(w[3], step.axis) && parse_expected(w[4], step.expected);
    }
    if (what == "position") {
        step.kind = StepKind::expect_position;
        return n == 5 && element() && parse_axis(w[3], step.axis) && parse_expected(w[4], step.expected);
    }
    if (what == "picture") {
        step.kind = StepKind::expect_picture;
        if (n != 3) return false;
        step.picture = w[2];
        if (!is_picture_path(step.picture)) {
            why = " (the picture must be a .png file in the scenario's folder or one below it)";
            return false;
        }
        return true;
    }
    if (what == "var") {
        step.kind = StepKind::expect_var;
        return n == 4 && core::parse_integer(w[2], step.a) && parse_expected(w[3], step.expected);
    }
    if (what == "events") {
        step.kind = StepKind::expect_events;
        // Leaves the list empty, which the runner reads as "expect none". A bare `expect events`
        // has n == 2 and fails at the last return.
        if (n == 3 && w[2] == "none") return true;
        for (size_t i = 2; i < n; ++i) {
            core::KeyEvent event{};
            if (!parse_event(w[i], event)) return false;
            step.events.push_back(event);
        }
        return n > 2;
    }
    if (what == "pixel") {
        step.kind = StepKind::expect_pixel;
        // Parsed as a signed number and range-checked to 24 bits, the part of a pixel that the
        // runner compares.
        int32_t colour = 0;
        bool ok = n == 6 && element() && core::parse_integer(w[3], step.pixel_x) && core::parse_integer(w[4], step.pixel_y) &&
                  core::parse_integer(w[5], colour) && colour >= 0 && colour <= 0xFFFFFF;
        step.colour = static_cast<uint32_t>(colour);
        return ok;
    }
    if (what == "calls") {
        step.kind = StepKind::expect_calls;
        if (n == 3 && w[2] == "none") return true;
        step.calls.assign(w.begin() + 2, w.end());
        for (const std::string& slot : step.calls)
            if (!core::is_host_service_slot(slot)) {
                why = " (no host service is named \"" + slot + "\")";
                return false;
            }
        return n > 2;
    }
    return false;
}

} // namespace

bool ExpectedValue::matches(double actual) const {
    // NaN equals nothing, itself included, so an expected NaN needs its own test. An actual NaN
    // against a number fails all the comparisons below.
    if (std::isnan(value)) return std::isnan(actual);
    if (actual == value) return true; // an infinity matches itself, whatever the tolerance
    if (tolerance == 0) return false;
    // The bound is inclusive: with 5~0.5 an actual 5.5 passes and 5.6 does not.
    return std::fabs(actual - value) <= tolerance;
}

bool StepReader::next(Step& step) {
    while (std::getline(in_, line_)) {
        // Counted before blank and comment lines are skipped, so that the number matches the file.
        ++line_number_;
        if (!line_.empty() && line_.back() == '\r') line_.pop_back(); // a CRLF file reads like any other
        Words words;
        bool split_ok = split(line_, words);
        if (split_ok && words.words.empty()) continue;
        // Callers hand in the same Step again and again. Without the reset, events would pile up
        // from one line to the next, and unset fields would keep old values.
        step = Step{};
        step.line = line_number_;
        std::string why;
        if (!split_ok || !parse_step(words, step, why)) {
            while (!line_.empty() && line_.back() == ' ') line_.pop_back();
            throw ScenarioSyntaxError(path_ + ":" + std::to_string(line_number_) + ": cannot parse: " + line_ + why);
        }
        return true;
    }
    return false;
}

Scenario parse_scenario(const std::string& path, const std::string& text) {
    Scenario scenario{path, {}};
    std::istringstream in(text);
    StepReader reader(path, in);
    // Moving the step out is fine because next() resets it before filling it again.
    for (Step step; reader.next(step);) scenario.steps.push_back(std::move(step));
    return scenario;
}

} // namespace scenario
