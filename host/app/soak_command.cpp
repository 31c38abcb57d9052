// panelhost soak: the gauges of a panel file on one panel under a long run of
// random input, checking after every step what the gauges may and may not do.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "app/command.h"
#include "app/common_options.h"
#include "app/default_paths.h"
#include "core/host_error.h"
#include "core/number_text.h"
#include "core/panel.h"
#include "core/x87_setting.h"
#include "live/variable_list.h"
#include "panel_file/gauges_folder.h"
#include "panel_file/panel_folder.h"
#include "sim/aircraft_model.h"

namespace app {
namespace {

using namespace core;

// A seeded generator picks one action per step and applies it to gauges that all share one Panel,
// so they affect each other through its variables. Soak loads the gauges, gathers the variables
// worth setting, and then alternates actions with checks: texts and knobs after each panel cycle,
// key events after each step. Faults are counted and the run goes on; it ends early only when a
// gauge could not be loaded again. The generator is the single source of choice, so adding,
// removing or reordering a draw changes everything that follows for a given seed.
const char* const help = R"(usage: panelhost soak [PANEL] [--seed S] [--steps N] [--modules DIR] [--x87 WORD]
       [--call-limit S]

Loads every gauge the panel PANEL places (default: the bundled panel,
panels/panel.cfg; a panel file, a panel folder or an aircraft folder, as view
takes it) from DIR (default: the Gauges or dist folder beside this executable)
onto one panel and runs N steps (default 100000) drawn by a random generator
seeded with S (default 1): updates, clicks, held buttons with repeats, drags,
the variables the gauges read and the aircraft model publishes set to
ordinary values and to NaN, infinities, 1e300, denormals, int32 edges and -0,
initialize, kill followed by install, display size changes and module
reloads, at points inside and outside every mouse area and outside the gauge.
The same panel, seed and steps give the same run.

After every update it checks that each text buffer holds its NUL within the
longest text its rule can write (within the buffer, for a gauge whose rules
it does not know) and that the guard bytes after the buffer are untouched,
and that every knob shows a frame from 0 to 11; after every step,
that each key event sent has a value the gauge may send (1, or 0 to 16383 from
the throttle levers); and that no routine of the host failed. Each fault
prints one line (the first 20 of them); the last line reads
"soak: seed S, N steps, F faults".

--x87 WORD (32-bit Windows only) runs every call into a module with that x87
control word, as a host under a 3-D driver would: single, double or extended
precision, optionally with -down, -up or -chop rounding (single-chop); a
module must hand the word back unchanged.

exit status: 0 no fault, 1 faults, 2 a bad command line or a gauge that does not load.
)";

// What the soak knows of the delivered gauges' text rules: for each text
// element (by position in the root's next list), the longest text its rule
// writes. A gauge not named here has its texts held to the buffer.
struct TextRules {
    const char* gauge;
    // Pairs of element index and greatest length without the closing NUL. For a gauge named in the
    // table, each text element needs an entry, or check_text reports it as a fault.
    std::vector<std::pair<int, size_t>> longest_texts;
};

// The limits follow from the widest int32, -2147483648, which has 11 characters and outgrows
// widths such as %03d. A point in front makes 12, as does writing it as hundredths: -21474836.48.
const TextRules text_rules[] = {
    // ALT "%05d" of 0..99999; HDG "%03d" and V/S "%05d" of an int32; IAS/M "%03d" or ".%02d" of an int32
    {"KORVAP", {{1, 5}, {2, 11}, {3, 11}, {11, 12}}},
    // SAT and TAT "%3d" of an int32; EPR signed hundredths of an int32
    {"VANTOR_MIRDOLA", {{1, 11}, {2, 11}, {11, 12}, {12, 12}}},
    // EPR unsigned hundredths and TGT "%3d" of an int32; N2 and N1 tenths of an int32's hundredths
    {"KORV_LUMO_MIRDOLA", {{1, 11}, {2, 11}, {3, 11}, {4, 11}, {5, 10}, {6, 10}, {7, 10}, {8, 10}}},
    // CRS "%03d" of an int32
    {"KORVcrs", {{1, 11}}},
};

// Compares the names in full, case included. The result points into the static table and so stays
// good for the whole run; null means the gauge is unknown.
const TextRules* rules_of(const std::string& gauge) {
    for (const TextRules& rules : text_rules)
        if (gauge == rules.gauge) return &rules;
    return nullptr;
}

// The two event ids that may_send allows a range of values.
constexpr int32_t kEngine1ThrottleSet = 0x1011C;
constexpr int32_t kEngine2ThrottleSet = 0x1011D;
constexpr int32_t kFullThrottle = 16383;

// The levers send a throttle level; every other control sends 1.
bool may_send(const KeyEvent& event) {
    // A lever event with 0 or 16383 passes and one with 16384 does not; any other event passes
    // with 1 alone, so even 0 is a fault there.
    if (event.id == kEngine1ThrottleSet || event.id == kEngine2ThrottleSet)
        return event.value >= 0 && event.value <= kFullThrottle;
    return event.value == 1;
}

// A knob image: a moving image whose x axis runs over the twelve frames.
bool is_knob(const PlacedElement& e) {
    // The kind has to be tested first, because the element is then read as a moving image.
    if (e.kind != kMovingImage) return false;
    const auto& image = e.as<MovingImageElement>();
    // Exact comparison is fine here, as 0 and 11 are represented exactly in a double. An image
    // with any other x range is not held to whole frames.
    return image.x.minimum == 0.0 && image.x.maximum == 11.0;
}

// The values the simulator may hand a gauge, ordinary and otherwise.
const double extreme_values[] = {
    std::numeric_limits<double>::quiet_NaN(),
    -std::numeric_limits<double>::quiet_NaN(),
    std::numeric_limits<double>::infinity(),
    -std::numeric_limits<double>::infinity(),
    1e300,
    -1e300,
    std::numeric_limits<double>::max(),
    -std::numeric_limits<double>::max(),
    std::numeric_limits<double>::denorm_min(),
    -std::numeric_limits<double>::denorm_min(),
    2.2e-310,
    -0.0,
    2147483647.0,
    -2147483648.0,
    2147483647.5,
    -2147483648.5,
    2147483648.0,
    -2147483649.0,
    4294967296.0,
    9.3e18,
};

// The ends of int32 can overflow arithmetic on coordinates, while 65536 turns into 0 when cut to
// 16 bits.
const int32_t extreme_points[] = {
    std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(), -1, 1 << 20, -(1 << 20), 65536, -65536,
};

// A gauge the panel file places, and what it takes to load it again.
struct Slot {
    std::string module; // its file in the gauges folder
    std::string name;   // the gauge's name in the module
    // The size from the panel file. A resize does not change it, so a reload brings the gauge back
    // to its placed size.
    RequestedSize size;
    // Null for a gauge without known rules; its texts are then held only to the buffer size.
    const TextRules* rules;
    // Null only until the first load succeeds and while a reload is under way. The actions use it
    // unchecked, so no step may start with a null here.
    Gauge* gauge;
};

class Soak {
public:
    // Loads the gauges in file order, so slot numbers, and with them the random choices, are the
    // same for the same panel. A single gauge that fails to load ends the command.
    Soak(const panel_file::PanelFile& file, const std::string& modules, uint64_t seed) : random_(seed) {
        for (const panel_file::Window& window : file.windows)
            for (const panel_file::GaugePlacement& g : window.gauges) {
                Slot slot{panel_file::find_module(modules, file, g), g.gauge, {g.width, g.height}, nullptr, nullptr};
                try {
                    slot.gauge = &panel_.load(slot.module, slot.size, slot.name);
                } catch (const HostError& e) {
                    // Adds the file and line of the placement, as in panel.cfg:12, so the user can
                    // find the entry that failed.
                    throw HostError(file.path + ":" + std::to_string(g.line) + ": " + e.what());
                }
                // Looked up by the name the loaded gauge reports, not the one in the panel file.
                slot.rules = rules_of(slot.gauge->name());
                slots_.push_back(std::move(slot));
            }
        // Also a precondition for any_slot, which needs at least one slot to choose from.
        if (slots_.empty()) throw HostError(file.path + ": places no gauge");
        for (const Slot& slot : slots_) {
            std::vector<int32_t> read = live::variables_read(*slot.gauge);
            variables_.insert(variables_.end(), read.begin(), read.end());
        }
        std::span<const int32_t> published = sim::AircraftModel::published_variables();
        variables_.insert(variables_.end(), published.begin(), published.end());
        // Sorting comes first because unique drops only neighbouring duplicates: 7, 3, 7 becomes
        // 3, 7. A variable read by many gauges is thus no likelier to be picked than another.
        std::sort(variables_.begin(), variables_.end());
        variables_.erase(std::unique(variables_.begin(), variables_.end()), variables_.end());
    }

    void run(uint64_t steps) {
        // The counter is a member so that fault can print the step, and it starts at 1 to match
        // the steps the user counts.
        for (step_ = 1; step_ <= steps; ++step_) {
            try {
                one_step();
            } catch (const HostError& error) {
                // A host error is one fault, not the end of the run; the step is given up where it
                // threw.
                fault(std::string("host error: ") + error.what());
            }
            // Outside the try block, so events sent before a step failed are checked too and
            // reported under that step.
            check_events();
            for (const Slot& slot : slots_) {
                if (slot.gauge != nullptr) continue;
                // A failed reload leaves a null gauge, and the next step might use it, so the run
                // has to end here.
                fault(slot.module + " could not be loaded again; the soak stops here");
                return;
            }
        }
    }

    uint64_t faults() const { return faults_; }

private:
    // Both ends are included, so indexes are drawn up to size - 1. The standard fixes the engine's
    // numbers but not how a distribution uses them, so a seed repeats a run only with the same
    // standard library.
    int32_t uniform(int32_t low, int32_t high) { return std::uniform_int_distribution<int32_t>(low, high)(random_); }
    double uniform_real(double low, double high) { return std::uniform_real_distribution<double>(low, high)(random_); }
    // The draw is 0 to 99, so chance(10) holds for 0 to 9, ten cases in a hundred.
    bool chance(int percent) { return uniform(0, 99) < percent; }
    template <class T, size_t N>
    const T& pick(const T (&items)[N]) {
        return items[uniform(0, N - 1)];
    }
    Slot& any_slot() { return slots_[uniform(0, static_cast<int32_t>(slots_.size()) - 1)]; }
    // Mouse actions go mostly to the gauges that have mouse areas.
    Slot& mouse_slot() {
        // If half the gauges have areas, three misses happen one time in eight, and one pick in
        // sixteen ends on a gauge without any. The limit on tries also ends the search when no
        // gauge has areas.
        for (int tries = 0; tries < 3; ++tries) {
            Slot& slot = any_slot();
            if (slot.gauge->mouse_areas() != nullptr) return slot;
        }
        return any_slot();
    }

    void one_step() {
        // The bounds are cumulative percentages: 30 update, 25 set a variable, 15 click, 10 hold,
        // 10 drag, 3 each initialize, reinstall and resize, and the last 1 reloads. A new action
        // has to take its share from one of these.
        int action = uniform(0, 99);
        if (action < 30) return update();
        if (action < 55) return panel_.variables().set(pick_variable(), pick_value());
        if (action < 70) return click(mouse_slot());
        if (action < 80) return hold(mouse_slot());
        if (action < 90) return drag(mouse_slot());
        if (action < 93) return any_slot().gauge->initialize();
        if (action < 96) return kill_and_install(any_slot());
        if (action < 99) return resize(any_slot());
        reload(any_slot());
    }

    int32_t pick_variable() { return variables_[uniform(0, static_cast<int32_t>(variables_.size()) - 1)]; }

    double pick_value() {
        switch (uniform(0, 5)) {
        case 0: return pick(extreme_values);
        case 1: return uniform(-1, 2);                             // flags and states
        case 2: return uniform(-2000, 17000);                      // engine units, levers, headings
        case 3: return uniform(-120000, 120000);                   // altitudes and vertical speeds
        case 4: return uniform_real(-3.0, 3.0);                    // Mach numbers, ratios
        // A fraction times a power of two spreads the values over all exponents: 0.75 with
        // exponent 10 is 768. The fraction does not exceed 1 in size, so even exponent 1023 stays
        // finite; the smallest results round to zero.
        default: return std::ldexp(uniform_real(-1, 1), uniform(-1074, 1023)); // any magnitude
        }
    }

    // A displayed point: inside a child or a group, anywhere on the gauge,
    // just outside it, or far away.
    std::pair<int32_t, int32_t> pick_point(const Gauge& gauge) {
        const Size display = gauge.display_size();
        const Size bitmap = gauge.background_size();
        // At least 1, so that the ranges up to w - 1 and h - 1 below are never reversed.
        const int32_t w = std::max(display.width, 1), h = std::max(display.height, 1);
        int kind = uniform(0, 9);
        // Areas are measured in background bitmap pixels, so a bitmap without a size gives nothing
        // to scale from.
        if (kind < 4 && gauge.mouse_areas() != nullptr && bitmap.width > 0 && bitmap.height > 0) {
            std::vector<const MouseArea*> areas;
            // Kinds 0 to 2 aim at children, kind 3 at groups. If the gauge has none of that sort,
            // the empty list falls through to a point anywhere on the gauge.
            collect_areas(gauge.mouse_areas()->outermost(), areas, kind < 3);
            if (!areas.empty()) {
                const MouseArea& area = *areas[uniform(0, static_cast<int32_t>(areas.size()) - 1)];
                // An area at 50 with width 10 gives 50 to 59; one without width gives its own
                // edge.
                int32_t x = area.x + uniform(0, std::max(area.width - 1, 0));
                int32_t y = area.y + uniform(0, std::max(area.height - 1, 0));
                // A point is pressed in display pixels, so the bitmap position is converted for
                // each axis. A braced list is evaluated left to right, which fixes the order of
                // the draws wherever a point is returned this way.
                return {scale_coordinate(x, w, bitmap.width), scale_coordinate(y, h, bitmap.height)};
            }
        }
        if (kind < 7) return {uniform(0, w - 1), uniform(0, h - 1)};
        // For a width of 100 this is -100 to 200, so about two thirds of the draws miss the gauge
        // on that axis.
        if (kind < 9) return {uniform(-w, 2 * w), uniform(-h, 2 * h)};
        // Each axis decides for itself, so one may be extreme while the other is ordinary.
        return {chance(50) ? pick(extreme_points) : uniform(0, w - 1), chance(50) ? pick(extreme_points) : uniform(0, h - 1)};
    }

    static void collect_areas(const MouseArea& parent, std::vector<const MouseArea*>& out, bool children) {
        for (const MouseArea& item : parent.children) {
            if (item.is_child() == children) out.push_back(&item);
            // Only groups are searched further. The outermost area itself is never listed, since
            // only the entries below the given parent are looked at.
            if (!item.is_child()) collect_areas(item, out, children);
        }
    }

    void update() {
        panel_.cycle();
        // Every gauge is checked, not just the one last acted on, because a cycle runs them all.
        for (const Slot& slot : slots_) check_gauge(slot);
    }

    void click(Slot& slot) {
        auto [x, y] = pick_point(*slot.gauge);
        slot.gauge->press(x, y);
        slot.gauge->release();
    }

    // Press, a few repeats, perhaps moving off the area and back, release;
    // sometimes with an update or a variable change while the button is down.
    void hold(Slot& slot) {
        auto [x, y] = pick_point(*slot.gauge);
        slot.gauge->press(x, y);
        for (int n = uniform(1, 12); n > 0; --n) {
            if (chance(10)) {
                // The new point is drawn like the first, so it may be on the same area, on another
                // or off the gauge.
                auto [dx, dy] = pick_point(*slot.gauge);
                slot.gauge->drag(dx, dy);
            }
            // Comes between the press and the repeat, so the gauge draws and is checked while its
            // button is down.
            if (chance(10)) update();
            slot.gauge->repeat();
        }
        slot.gauge->release();
    }

    void drag(Slot& slot) {
        auto [x, y] = pick_point(*slot.gauge);
        slot.gauge->press(x, y);
        for (int n = uniform(1, 8); n > 0; --n) {
            auto [dx, dy] = pick_point(*slot.gauge);
            slot.gauge->drag(dx, dy);
            if (chance(10)) update();
        }
        // One drag in ten leaves the button down, so later actions meet a gauge that never saw a
        // release.
        if (chance(90)) slot.gauge->release();
    }

    void kill_and_install(Slot& slot) {
        slot.gauge->kill();
        // The module stays loaded between the two calls, unlike in reload, so what it keeps in its
        // own memory is still there. Half the time it has to go on without initialize.
        slot.gauge->install();
        if (chance(50)) slot.gauge->initialize();
    }

    void resize(Slot& slot) {
        const Size bitmap = slot.gauge->background_size();
        // Up to three times the bitmap's width, at least 1 even without a bitmap. Height 0 asks
        // for no particular height, so both that path and distorted proportions are used.
        int32_t width = uniform(1, std::max(3 * bitmap.width, 1));
        int32_t height = chance(50) ? 0 : uniform(1, std::max(3 * bitmap.height, 1));
        slot.gauge->set_display_size({width, height});
    }

    // Unbound and bound afresh: its module state starts over.
    void reload(Slot& slot) {
        panel_.remove(*slot.gauge);
        // Cleared before the load, because a load that throws would otherwise leave a pointer to
        // the removed gauge. run looks for this null after the step.
        slot.gauge = nullptr;
        slot.gauge = &panel_.load(slot.module, slot.size, slot.name);
    }

    void check_gauge(const Slot& slot) {
        for (const PlacedElement& e : slot.gauge->elements()) {
            if (e.text) check_text(slot, e);
            // The test is a negated range so that NaN, which fails every comparison, is reported
            // as well. The range comes before the cast, which is undefined for values that do not
            // fit; 10.5 passes the range but differs from its cast, 10.
            if (is_knob(e) && !(e.value_x >= 0 && e.value_x <= 11 && e.value_x == static_cast<int32_t>(e.value_x)))
                fault(slot, e, "knob frame " + std::to_string(e.value_x) + " is not one of 0 to 11");
        }
    }

    void check_text(const Slot& slot, const PlacedElement& e) {
        // One byte less than the buffer, to leave room for the NUL.
        size_t longest = TextBuffer::kSize - 1;
        if (slot.rules != nullptr) {
            // Zero stands for not found, so an element missing from the table is reported instead
            // of quietly getting the buffer's limit. A length of 0 in the table would read as
            // missing.
            longest = 0;
            for (auto [index, length] : slot.rules->longest_texts)
                if (index == e.index) longest = length;
            if (longest == 0) return fault(slot, e, "a text element with no known longest text");
        }
        // Never reads beyond the buffer. Without a NUL the result is the full buffer size, which
        // is above any allowed length, so that case is reported by the same test.
        size_t length = strnlen(e.text->data(), TextBuffer::kSize);
        // The text is built from a length, as it may have no NUL to end it, and cut at 40
        // characters to keep the message on one line.
        if (length > longest)
            fault(slot, e, "text \"" + std::string(e.text->data(), std::min(length, size_t{40})) + "\" is " +
                               std::to_string(length) + " characters, longest " + std::to_string(longest));
    }

    void check_events() {
        for (const KeyEvent& event : panel_.events().take()) {
            if (may_send(event)) continue;
            fault("key event " + hex(event.id) + " with value " + std::to_string(event.value));
        }
    }

    void fault(const Slot& slot, const PlacedElement& e, const std::string& what) {
        fault(std::string(slot.gauge->name()) + " element " + std::to_string(e.index) + ": " + what);
    }

    void fault(const std::string& what) {
        // The count goes up before the test, so faults 1 to 20 are printed and fault 21 is only
        // counted towards the total.
        if (++faults_ <= kFaultsShown)
            std::fprintf(stderr, "soak: step %llu: %s\n", static_cast<unsigned long long>(step_), what.c_str());
    }

    static constexpr uint64_t kFaultsShown = 20;

    std::mt19937_64 random_;
    Panel panel_;
    // Declared after the panel, whose gauges the slots point to without owning them.
    std::vector<Slot> slots_;
    // Sorted and without duplicates once the constructor is done, then left unchanged.
    std::vector<int32_t> variables_;
    uint64_t step_ = 0;
    uint64_t faults_ = 0;
};

int run(int argc, char** argv) {
    CommonOptions common;
    std::string panel;
    uint64_t seed = 1, steps = 100000;
    auto read_own = [&](ArgumentCursor& cursor) -> std::string {
        std::string arg = cursor.argument();
        if (arg.empty() || arg[0] != '-') {
            if (!panel.empty()) return "give one panel file";
            panel = arg;
            return "";
        }
        // Unknown names are refused before a value is taken, so the message is about the option
        // and not about a missing value.
        if (arg != "--seed" && arg != "--steps" && arg != "--x87") return "unknown argument " + arg;
        const char* value = cursor.take_value();
        if (value == nullptr) return arg + " needs a value";
        // Takes effect at once, ahead of the loading of any gauge.
        if (arg == "--x87") return use_x87_setting(value);
        // The conditional names one of the two variables itself, so the number is written directly
        // into the seed or the step count.
        if (!parse_count(value, arg == "--seed" ? seed : steps))
            return arg + " takes a whole number, not \"" + value + "\"";
        return "";
    };
    if (std::optional<int> done = read_command_line(argc, argv, help, common, read_own)) return *done;
    try {
        // Loading happens in the constructor, so a panel that cannot be read or a gauge that does
        // not load throws here and gives status 2, while a host error inside a step is counted by
        // Soak::run.
        Soak soak(panel_file::read_panel_file(panel_file::find_panel_file(panel.empty() ? bundled_panel_file() : panel)),
                  common.modules_dir, seed);
        soak.run(steps);
        // The casts are needed because uint64_t is unsigned long on some platforms, which does not
        // match %llu. The step count is the one asked for, even if the run stopped early.
        std::printf("soak: seed %llu, %llu steps, %llu faults\n", static_cast<unsigned long long>(seed),
                    static_cast<unsigned long long>(steps), static_cast<unsigned long long>(soak.faults()));
        return soak.faults() == 0 ? 0 : 1;
    } catch (const HostError& error) {
        std::fprintf(stderr, "panelhost soak: %s\n", error.what());
        return 2;
    }
}

} // namespace

extern const Command soak_command = {"soak", "a long random run of a panel's gauges, checking what they write and send", run};

} // namespace app
