/*
 * Runs scenario scripts against a core::Panel and reports how each went. Both entry points first
 * note the last line that reads each log, then hand run_steps() a source of steps. run_steps()
 * creates a Run, which holds the panel and carries the current gauge from step to step, and turns
 * a thrown failure into one message with the file and line. An unmet expectation throws, so a
 * script ends at its first failure. Destroying the Run is part of the test, since modules can
 * report faults as they go.
 */
#include "scenario/scenario_runner.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <new>
#include <sstream>

#include "core/element_kind.h"
#include "core/gauge_fault.h"
#include "core/host_error.h"
#include "core/module.h"
#include "core/number_text.h"
#include "core/panel.h"
#include "platform/file_names.h"
#include "platform/text.h"
#include "render/display_scale.h"
#include "render/gauge_picture.h"
#include "scenario/junit_report.h"
#include "scenario/picture_check.h"

namespace scenario {
namespace {

// An unmet expectation or an error at one line; the message follows "FILE:LINE: ".
struct StepFailure {
    // The struct has no base class, so handlers for HostError let it pass and it travels up to its
    // own handler in run_steps().
    std::string message;
};


// Writes the list in the ID=VALUE form of the script, with "none" for an empty one, so that a
// failure message reads like the expectation it answers.
std::string events_text(const std::vector<core::KeyEvent>& events) {
    if (events.empty()) return "none";
    std::string text;
    for (const core::KeyEvent& e : events) {
        if (!text.empty()) text += ' ';
        text += core::hex(e.id);
        text += '=';
        text += std::to_string(e.value);
    }
    return text;
}

std::string calls_text(const std::vector<std::string>& calls) {
    if (calls.empty()) return "none";
    std::string text;
    for (const std::string& c : calls) {
        if (!text.empty()) text += ' ';
        text += c;
    }
    return text;
}

// The last line of a scenario that reads each of the panel's logs: past it
// nothing is kept, so a long replay runs in the room of its gauges.
struct LogReaders {
    int last_expect_calls = 0; // 0: no line reads the host calls
    int last_expect_events = 0;

    // Must be given the steps in file order: each call overwrites the line, and the last one
    // stays.
    void note(const Step& step) {
        if (step.kind == StepKind::expect_calls) last_expect_calls = step.line;
        if (step.kind == StepKind::expect_events) last_expect_events = step.line;
    }
};

// The faces pictures are drawn with, made at the first picture a run takes.
platform::TextEngine& picture_fonts() {
    // A static local, so later pictures, in later files too, share one engine.
    static platform::TextEngine fonts(platform::default_font_folder(), std::cerr);
    return fonts;
}

std::string colour_text(uint32_t pixel) {
    // A zero alpha byte alone makes a pixel transparent; otherwise alpha is dropped and the six
    // colour digits are shown.
    return (pixel >> 24) == 0 ? std::string("transparent") : core::hex(pixel & 0xFFFFFF, 6);
}

// FILE.png's companion FILE.SUFFIX.png.
std::string beside(const std::string& png, const std::string& suffix) {
    // The name must end in a four-character extension, as is_picture_path() ensures for parsed
    // steps: "shots/a.png" with "diff" gives "shots/a.diff.png".
    return png.substr(0, png.size() - 4) + "." + suffix + ".png";
}

// The state of one script as it runs. placements_, gauge_ and the keys of checked_texts_ are plain
// pointers to gauges that panel_ loaded, so they must be dropped before the panel removes a gauge.
class Run {
public:
    // Pictures are found from the folder of `path`; what --write-pictures
    // wrote is noted on `notes`.
    Run(const std::string& path, const RunOptions& options, LogReaders readers, std::ostream& notes)
        : modules_dir_(options.modules_dir), readers_(readers),
          folder_(std::filesystem::path(platform::file_path(path)).parent_path()),
          write_pictures_(options.write_pictures), path_(path), notes_(notes) {
        // Decided before the first step, so that calls made by the first load are recorded when a
        // later line reads them.
        panel_.calls().enable(readers_.last_expect_calls > 0);
    }

    // Runs one step, then forgets what no later line can read.
    void step(const Step& s) {
        run(s);
        if (s.line >= readers_.last_expect_calls && panel_.calls().enabled()) {
            panel_.calls().enable(false);
            panel_.calls().take();
        }
        // Past its last reader the event log is emptied after each step. When no line reads events
        // the limit is 0, so this holds from the first step on.
        if (s.line >= readers_.last_expect_events) panel_.events().clear();
    }

private:
    void run(const Step& s) {
        switch (s.kind) {
        case StepKind::load: {
            // Loading a placement again replaces it: killed and removed (the
            // module unloaded when no other placement holds it), then loaded afresh.
            if (auto placed = placements_.find(s.name); placed != placements_.end()) {
                // Everything that refers to the old gauge goes before remove(). A new gauge may
                // get the same address, and a leftover entry would then count its text as already
                // checked.
                if (gauge_ == placed->second) gauge_ = nullptr;
                std::erase_if(checked_texts_, [&](const auto& entry) { return entry.first.first == placed->second; });
                panel_.remove(*placed->second);
                placements_.erase(placed);
            }
            // The new gauge becomes the current one, so the lines after a `load` need no `use`.
            gauge_ = &panel_.load(platform::joined(modules_dir_, s.module), {s.a, s.b}, s.gauge);
            placements_[s.name] = gauge_;
            // Drops all events logged so far, those of earlier steps included, so a later `expect
            // events` sees only what follows the load.
            panel_.events().clear();
            break;
        }
        case StepKind::use: {
            auto placed = placements_.find(s.name);
            if (placed == placements_.end()) fail(s.name + " is not loaded");
            gauge_ = placed->second;
            break;
        }
        case StepKind::set: panel_.variables().set(s.a, s.expected.value); break;
        case StepKind::update:
            // Cycles the panel, not just the current gauge. `update 0` does nothing.
            for (int32_t i = 0; i < s.a; ++i) panel_.cycle();
            break;
        case StepKind::initialize: gauge().initialize(); break;
        case StepKind::install: gauge().install(); break;
        case StepKind::kill: gauge().kill(); break;
        case StepKind::click:
            // Both halves in one step; `press` and `release` do them apart, so that other steps
            // can come between.
            gauge().press(s.a, s.b);
            gauge().release();
            break;
        case StepKind::press: gauge().press(s.a, s.b); break;
        case StepKind::grab: gauge().grab(s.a, s.b); break;
        case StepKind::repeat:
            for (int32_t i = 0; i < s.a; ++i) gauge().repeat();
            break;
        case StepKind::drag: gauge().drag(s.a, s.b); break;
        case StepKind::release: gauge().release(); break;
        case StepKind::expect_text: {
            const core::PlacedElement& e = element(s.a, kString);
            std::string got(e.text_shown());
            if (got != s.text) fail("expected text \"" + s.text + "\", got \"" + got + "\"");
            // Stored only after the text matched. A later `expect picture` allows for rasteriser
            // differences in this string's box as long as it still shows this text.
            checked_texts_[{gauge_, s.a}] = got;
            break;
        }
        case StepKind::expect_returned: {
            const core::PlacedElement& e = element(s.a, kString);
            expect_value("returned", s.expected, e.returned);
            break;
        }
        case StepKind::expect_value: expect_element_value(s); break;
        case StepKind::expect_image: {
            const core::PlacedElement& e = element(s.a);
            // Tested before the image number is read, so that a wrong element index is reported as
            // such and not as a wrong image.
            if (core::element_kind(e.kind).images == core::ElementImages::none)
                fail("element " + std::to_string(s.a) + " is a " + core::element_kind(e.kind).name +
                     " and shows no image");
            if (e.shown_resource_id() != s.image)
                fail("expected image " + std::to_string(s.image) + ", got " + std::to_string(e.shown_resource_id()));
            break;
        }
        case StepKind::expect_pixel: expect_pixel(s); break;
        case StepKind::expect_position: {
            const core::PlacedElement& e = element(s.a, kSlider);
            // parse_step() accepts only x or y here, so whatever is not x is y.
            expect_value(std::string("position ") + s.axis, s.expected, s.axis == 'x' ? e.slider_x : e.slider_y);
            break;
        }
        case StepKind::expect_picture: expect_picture(s); break;
        case StepKind::expect_offset: {
            const core::PlacedElement& e = element(s.a, kMovingImage);
            expect_value(std::string("offset ") + s.axis, s.expected, s.axis == 'x' ? e.offset_x : e.offset_y);
            break;
        }
        case StepKind::expect_events: {
            // Takes the events out of the log, so the next `expect events` starts after this line.
            // The lists must agree in order, length and duplicates.
            std::vector<core::KeyEvent> got = panel_.events().take();
            if (got != s.events) fail("expected events " + events_text(s.events) + ", got " + events_text(got));
            break;
        }
        case StepKind::expect_var:
            expect_value("var " + core::hex(s.a), s.expected, panel_.variables().get(s.a));
            break;
        case StepKind::expect_calls: {
            std::vector<std::string> got;
            // Only the service's name is compared; other details of a call play no part.
            for (const core::HostCall& call : panel_.calls().take()) got.emplace_back(call.slot);
            if (got != s.calls) fail("expected calls " + calls_text(s.calls) + ", got " + calls_text(got));
            break;
        }
        }
    }

    // Marked noreturn because callers go on to use a pointer or iterator right after the check
    // that calls it.
    [[noreturn]] static void fail(const std::string& message) { throw StepFailure{message}; }

    // Steps that act on the current gauge reach it through here, so a script that forgets to load
    // one gets a message instead of a null dereference.
    core::Gauge& gauge() {
        if (gauge_ == nullptr) fail("no gauge loaded");
        return *gauge_;
    }

    const core::PlacedElement& element(int32_t index) {
        const core::PlacedElement* e = gauge().element(index);
        // The count in the message leaves out the root: five elements read as 4. The empty case is
        // handled apart because size() - 1 would wrap to a huge number.
        if (e == nullptr)
            fail("no element " + std::to_string(index) + " (the gauge has " +
                 std::to_string(gauge().elements().empty() ? 0 : gauge().elements().size() - 1) +
                 " besides the root" + (gauge().installed() ? "" : ", and is not installed") + ")");
        return *e;
    }

    // Callers go on to read fields that matter for one kind only, so another kind must fail before
    // they do.
    const core::PlacedElement& element(int32_t index, ElementKind kind) {
        const core::PlacedElement& e = element(index);
        if (e.kind != kind)
            fail("element " + std::to_string(index) + " is a " + core::element_kind(e.kind).name + ", not a " +
                 core::element_kind(kind).name);
        return e;
    }

    static void expect_value(const std::string& what, const ExpectedValue& expected, double got) {
        // Quotes the expectation as the script wrote it, tolerance included.
        if (!expected.matches(got)) fail("expected " + what + " " + expected.text + ", got " + core::format_float(got));
    }

    void expect_element_value(const Step& s) {
        const core::PlacedElement& e = element(s.a);
        std::string index = std::to_string(s.a);
        const core::ElementKindInfo& kind = core::element_kind(e.kind);
        // The axis in the script must agree with the number of values the kind has. A mismatch
        // fails with a message rather than picking a value: `expect value 3 x` on a one-value
        // element is an error.
        switch (kind.values) {
        case core::ElementValues::one:
            if (s.axis != 0) fail("element " + index + " is a " + kind.name + " and has no axes");
            // Strings keep their number in a field of their own; other one-value kinds use
            // value_x.
            expect_value("value", s.expected, e.kind == kString ? e.string_value : e.value_x);
            break;
        case core::ElementValues::x_and_y:
            if (s.axis == 0) fail("element " + index + " is a " + kind.name + ": name the axis, x or y");
            expect_value(std::string("value ") + s.axis, s.expected, s.axis == 'x' ? e.value_x : e.value_y);
            break;
        case core::ElementValues::none:
            fail("element " + index + " is a " + kind.name + " and has no value");
        }
    }

    void expect_pixel(const Step& s) {
        const core::PlacedElement& e = element(s.a);
        if (core::element_kind(e.kind).images == core::ElementImages::none)
            fail("element " + std::to_string(s.a) + " is a " + core::element_kind(e.kind).name + " and has no bitmap");
        // An icon is checked on the image it has selected at the moment, other kinds on their
        // first image.
        const core::Bitmap& bitmap = e.kind == kIcon ? e.images[static_cast<size_t>(e.icon_image)] : e.images[0];
        // Must precede at(): the script's coordinates may be negative or lie past the edge. In a
        // bitmap 10 wide the last valid x is 9.
        if (s.pixel_x < 0 || s.pixel_y < 0 || s.pixel_x >= bitmap.width || s.pixel_y >= bitmap.height)
            fail("pixel (" + std::to_string(s.pixel_x) + ", " + std::to_string(s.pixel_y) + ") lies outside the " +
                 std::to_string(bitmap.width) + " x " + std::to_string(bitmap.height) + " bitmap");
        // Alpha is masked off because the script gives only red, green and blue.
        uint32_t got = bitmap.at(s.pixel_x, s.pixel_y) & 0xFFFFFF;
        if (got != s.colour) fail("expected pixel colour " + core::hex(s.colour, 6) + ", got " + core::hex(got, 6));
    }

    // The boxes of the strings whose text, as shown now, an `expect text` checked.
    std::vector<platform::Rect> checked_text_boxes() {
        const core::Gauge& g = gauge();
        // Element positions follow the background's size while the picture is in displayed pixels,
        // so each box has to be scaled before it can be laid over the picture.
        auto scale = render::DisplayScale::of(g.background_size(), g.display_size());
        std::vector<platform::Rect> boxes;
        for (const core::PlacedElement& e : g.elements()) {
            auto checked = checked_texts_.find({gauge_, e.index});
            // A string checked as "OFF" that now shows "ON" is left out, and its area must then
            // match exactly. The tests run left to right, so `checked` is dereferenced only when
            // it was found.
            if (e.kind != kString || checked == checked_texts_.end() || checked->second != e.text_shown()) continue;
            const auto& string = e.as<StringElement>();
            boxes.push_back(render::displayed_box(scale, e.element->x, e.element->y, string.box_width, string.box_height));
        }
        return boxes;
    }

    // Draws the gauge as it is now, then either refreshes the stored picture or compares with it.
    // A mismatch leaves the actual picture beside the expected one, and a match clears such files
    // away.
    void expect_picture(const Step& s) {
        std::string path = (folder_ / s.picture).generic_string();
        Picture now = render::gauge_picture(gauge(), picture_fonts());
        std::vector<platform::Rect> texts = checked_text_boxes();
        // In this mode a difference leads to a new file, not to a failed step.
        if (write_pictures_) {
            write_picture_if_changed(s, path, now, texts);
            return;
        }
        Picture expected;
        try {
            // The error is turned into a StepFailure so that the hint about --write-pictures can
            // follow the reason.
            expected = read_picture(path);
        } catch (const core::HostError& e) {
            fail(std::string(e.what()) + " (panelhost run --write-pictures writes it)");
        }
        std::string actual_path = beside(path, "actual"), difference_path = beside(path, "diff");
        // compare_pictures() walks both pictures by the expected one's size, so unequal sizes must
        // stop here. There are no pixel pairs to mark, so just the actual picture is written.
        if (expected.width != now.width || expected.height != now.height) {
            render::write_picture(actual_path, now);
            fail("the picture is " + std::to_string(now.width) + " x " + std::to_string(now.height) + " pixels, " +
                 path + " " + std::to_string(expected.width) + " x " + std::to_string(expected.height) + " (wrote " +
                 actual_path + ")");
        }
        PictureDifference difference = compare_pictures(expected, now, texts);
        if (difference.count == 0) {
            std::error_code ignored; // what an earlier mismatch left is out of date now
            // The overload with an error code does not throw, so a file that is absent or cannot
            // be removed does not turn a match into a failure.
            std::filesystem::remove(platform::file_path(actual_path), ignored);
            std::filesystem::remove(platform::file_path(difference_path), ignored);
            return;
        }
        // Written before fail() throws, since the message names both files.
        render::write_picture(actual_path, now);
        render::write_picture(difference_path, difference.marked);
        fail("the picture differs from " + path + " in " + std::to_string(difference.count) + " pixel" +
             (difference.count == 1 ? "" : "s") + ", the first at (" + std::to_string(difference.x) + ", " +
             std::to_string(difference.y) + "): expected " + colour_text(difference.expected) + ", got " +
             colour_text(difference.got) + " (wrote " + actual_path + " and " + difference_path + ")");
    }

    // --write-pictures: a picture that is missing, unreadable or differs is written afresh.
    void write_picture_if_changed(const Step& s, const std::string& path, const Picture& now,
                                  const std::vector<platform::Rect>& texts) {
        // Uses the same comparison as the check itself, so a stored picture that would pass stays
        // untouched. Unequal sizes, a difference or a read error all fall through to the writing
        // below.
        try {
            Picture before = read_picture(path);
            if (before.width == now.width && before.height == now.height &&
                compare_pictures(before, now, texts).count == 0)
                return;
        } catch (const core::HostError&) {
            // missing or not a picture we can read
        }
        // A script may name a folder that does not exist yet, as in "shots/a.png". A path without
        // a folder has nothing to create.
        auto parent = std::filesystem::path(platform::file_path(path)).parent_path();
        if (!parent.empty()) std::filesystem::create_directories(parent);
        render::write_picture(path, now);
        notes_ << path_ << ":" << s.line << ": wrote " << path << "\n";
    }

    std::string modules_dir_;
    LogReaders readers_;
    std::filesystem::path folder_; // pictures are found from here
    bool write_pictures_;
    std::string path_;
    std::ostream& notes_;
    core::Panel panel_;
    std::map<std::string, core::Gauge*> placements_; // by the name each load gave
    // The gauge that steps without a placement name act on: the one last loaded or chosen with
    // `use`, null before the first load.
    core::Gauge* gauge_ = nullptr;
    // What each checked string showed when `expect text` checked it, by gauge and element.
    std::map<std::pair<const core::Gauge*, int32_t>, std::string> checked_texts_;
};

// A module's deinit runs as the module goes away: at a line that loads it
// again, or after the file's last line, and is reported there.
void check_deinit_faults() {
    // Taking the list empties it, so the first fault is reported and none carries over to a later
    // step or file.
    std::vector<std::string> faults = core::take_deinit_faults();
    if (!faults.empty()) throw core::GaugeFault(faults.front());
}

// Runs the steps `next` gives one by one; stops at the first unmet
// expectation or error and reports it at its line.
template <class NextStep>
ScenarioResult run_steps(const std::string& path, LogReaders readers, const RunOptions& options,
                         std::ostream& notes, std::ostream& errors, NextStep&& next) {
    // Held by pointer so that it can be destroyed at a chosen moment, inside the try block, where
    // faults from unloading still lead to a report.
    auto run = std::make_unique<Run>(path, options, readers, notes);
    int line = 0;
    auto report = [&](const char* message) {
        errors << path << ":" << line << ": " << message << "\n";
        // Past the first failure nothing more is reported.
        run.reset();
        // Faults raised by this teardown are discarded; left in place, they would be blamed on the
        // next script.
        core::take_deinit_faults();
        return ScenarioResult::failed;
    };
    try {
        for (const Step* step; (step = next()) != nullptr;) {
            // Set before the step runs, so that a throw is reported at its line. After the loop it
            // still holds the last step's line, which is where faults of the final unload are
            // reported.
            line = step->line;
            run->step(*step);
            // Checked after each step because a repeated `load` may unload a module in the middle
            // of a script.
            check_deinit_faults();
        }
        // The modules go after the last line, and their deinit with them.
        run.reset();
        check_deinit_faults();
    } catch (const StepFailure& failure) {
        return report(failure.message.c_str());
    } catch (const core::HostError& error) {
        return report(error.what());
    } catch (const std::bad_alloc&) {
        // The host's own shortage, whichever gauge's call it met.
        return report("the host ran out of memory");
    }
    return ScenarioResult::passed;
}

// A file is read twice: once to check every line and find the last that
// reads each log, then step by step as it runs.
ScenarioResult run_scenario_file(const std::string& path, const RunOptions& options, std::ostream& notes,
                                 std::ostream& errors) {
    // Each of the two passes gets a fresh stream from the start of the file. A failure to open
    // throws out of this function instead of counting as a failed step.
    auto open = [&] {
        std::ifstream file(platform::file_path(path), std::ios::binary);
        if (!file) throw core::HostError(path + ": cannot open scenario");
        return file;
    };
    LogReaders readers;
    {
        std::ifstream file = open();
        StepReader reader(path, file);
        // A syntax error anywhere in the file throws here, before a single step has run, so a
        // script with a bad last line loads no gauge.
        for (Step step; reader.next(step);) readers.note(step);
    }
    std::ifstream file = open();
    StepReader reader(path, file);
    Step step;
    // One Step serves all the lines, so the pointer is good only until the next call. That
    // suffices, as run_steps() finishes a step before it asks for another.
    return run_steps(path, readers, options, notes, errors, [&] { return reader.next(step) ? &step : nullptr; });
}

} // namespace

ScenarioResult run_scenario(const Scenario& scenario, const RunOptions& options, std::ostream& errors) {
    LogReaders readers;
    for (const Step& step : scenario.steps) readers.note(step);
    size_t next = 0;
    // `errors` is passed for both streams, so notes about written pictures go there as well.
    return run_steps(scenario.path, readers, options, errors, errors, [&]() -> const Step* {
        return next < scenario.steps.size() ? &scenario.steps[next++] : nullptr;
    });
}

int run_scenario_files(const std::vector<std::string>& files, const RunOptions& options, std::ostream& out,
                       std::ostream& errors) {
    std::vector<FileOutcome> outcomes;
    int passed = 0, failed = 0;
    bool unparseable = false;
    for (const std::string& file : files) {
        auto start = std::chrono::steady_clock::now();
        // Starts as unparseable, so the handlers below need only add the message. A failed step
        // does not throw this far but comes back as `failed`.
        FileOutcome outcome{file, ScenarioResult::unparseable, {}, 0};
        // Collected first because the text is needed twice, for the error stream and for the
        // report.
        std::ostringstream message;
        try {
            outcome.result = run_scenario_file(file, options, out, message);
        } catch (const ScenarioSyntaxError& error) {
            message << error.what() << "\n";
        } catch (const core::HostError& error) {
            message << error.what() << "\n";
        }
        // Covers both readings of the file as well as the run; the steady clock is not moved by
        // changes to the system time.
        outcome.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        outcome.message = message.str();
        errors << outcome.message;
        // The line break belongs to the console output only, so it is cut after printing and
        // before the outcome is stored.
        if (!outcome.message.empty() && outcome.message.back() == '\n') outcome.message.pop_back();
        // An unparseable file counts as failed in the summary; just the return value tells the two
        // apart.
        if (outcome.result == ScenarioResult::passed) ++passed;
        else ++failed;
        unparseable |= outcome.result == ScenarioResult::unparseable;
        outcomes.push_back(std::move(outcome));
    }
    out << passed << " passed, " << failed << " failed\n";
    if (!options.junit_path.empty()) {
        try {
            write_junit_report(options.junit_path, outcomes, options);
        } catch (const core::HostError& error) {
            errors << error.what() << "\n";
            // A report that cannot be written gives 2 even when all the scenarios passed.
            return 2;
        }
    }
    // Unparseable outranks failed: one file of each kind gives 2, failed files alone give 1, and
    // an empty list of files gives 0.
    return unparseable ? 2 : failed != 0 ? 1 : 0;
}

} // namespace scenario
