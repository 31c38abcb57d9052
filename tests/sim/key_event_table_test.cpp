// Each key event the gauges send changes exactly what the model's table in
// docs/aircraft_model.md says it changes, and each row holds its rule.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "sim/aircraft_model.h"

namespace {

using Variables = std::map<int32_t, double>;

// The key-event table of the model's document: each event and the variables its row names.
std::map<int32_t, std::set<int32_t>> documented_changes() {
    std::ifstream doc(AIRCRAFT_MODEL_TABLE);
    // A non-fatal check, because gtest's ASSERT macros need a function that returns void. If the
    // file can't be opened, the loop below reads nothing and an empty table comes back, which both
    // tests then report as missing rows.
    EXPECT_TRUE(doc) << AIRCRAFT_MODEL_TABLE << ": cannot open";
    std::map<int32_t, std::set<int32_t>> table;
    // Captures the first and third cells of a table row: "| 0x1002C | AP | 0x67, 0x68 |" gives
    // "0x1002C" and " 0x67, 0x68 ". The first cell must be a hex number with one space on either
    // side, so heading and separator rows don't match.
    const std::regex row(R"(^\| (0x[0-9A-Fa-f]+) \|[^|]*\|([^|]*)\|)");
    const std::regex number(R"(0x[0-9A-Fa-f]+)");
    bool in_key_events = false;
    for (std::string line; std::getline(doc, line);) {
        // Any other "### " heading switches reading off again, so tables in other sections are not
        // taken for key events. The heading must match to the last character; a trailing space
        // would leave the whole table unread.
        if (line.starts_with("### ")) in_key_events = line == "### Key events";
        std::smatch m;
        if (!in_key_events || !std::regex_search(line, m, row)) continue;
        // Indexing creates the entry even when the cell names no variable, so such a row still
        // counts towards the table's size. Two rows for one event would merge into one set.
        std::set<int32_t>& changes = table[std::stoi(m[1], nullptr, 16)];
        // A named copy, since the regex iterator keeps referring to the characters it walks and a
        // temporary string would be gone before the loop body ran.
        std::string cell = m[2];
        for (std::sregex_iterator it(cell.begin(), cell.end(), number), end; it != end; ++it)
            changes.insert(std::stoi(it->str(), nullptr, 16));
    }
    return table;
}

// Only published variables are recorded, so a change to any other state of the model goes
// unnoticed by these tests.
Variables snapshot(const sim::AircraftModel& model) {
    Variables values;
    for (int32_t id : sim::AircraftModel::published_variables()) values[id] = model.value(id);
    return values;
}

// Exact comparison is right here: no time is advanced between the two snapshots, so a value the
// event leaves alone stays bit for bit the same. The result holds the new values. Both maps must
// have the same ids, as at() throws on a missing one.
Variables changed(const Variables& before, const Variables& after) {
    Variables diff;
    for (auto [id, value] : after)
        if (before.at(id) != value) diff[id] = value;
    return diff;
}

// The defaults keep the table short: {ap} is one event with value 1, {0x10168, 149} repeats it 149
// times, and {0x1011C, 1, 12000} sends a lever position.
struct Send {
    int32_t event;
    int times = 1;
    int32_t value = 1;
};

struct KeyEventCase {
    const char* name;
    // Sent in order to a fresh model, so the AP has to come before any function that is refused
    // without it.
    std::vector<Send> before; // brings the model to the case's starting point
    // Sent once; its times field is not used.
    Send event;
    // Empty means the event must change nothing. A variable set again to the value it already has
    // does not belong here.
    Variables expected; // every variable the event changes, with its new value
};

constexpr int32_t ap = 0x1002C;

// The step counts for the limit cases bring a setting from its starting value exactly onto the
// limit, so that one more step must change nothing: 250 + 149 = 399 kt, 10000 + 400 x 100 = 50000
// ft, 1500 - 95 x 100 = -8000 fpm. If a starting value in the model changes, these counts must
// change with it.
const KeyEventCase cases[] = {
    {"AP engages", {}, {ap}, {{0x67, 1}}},
    {"AP release drops the functions that need it, keeps ATS and YD",
     {{ap}, {0x10144}, {0x10101}, {0x100C1}, {0x100BC}, {0x100C0}, {0x10111}, {0x10237}, {0x1023A}, {0x10240}},
     {ap},
     {{0x67, 0}, {0x69, 0}, {0x70, 0}, {0x71, 0}, {0x68, 0}, {0x6C, 0}, {0x6A, 0}, {0x73, 0}}},
    {"AP release drops Mach SELECT", {{ap}, {0x1023D}}, {ap}, {{0x67, 0}, {0x75, 0}}},
    {"ATS engages without the AP", {}, {0x10144}, {{0x7B, 1}}},
    {"ATS releases", {{0x10144}}, {0x10144}, {{0x7B, 0}}},
    {"NAV engages with the AP", {{ap}}, {0x100C1}, {{0x69, 1}}},
    {"NAV is refused without the AP", {}, {0x100C1}, {}},
    {"NAV releases", {{ap}, {0x100C1}}, {0x100C1}, {{0x69, 0}}},
    {"APR engages with the AP", {{ap}}, {0x100BC}, {{0x70, 1}}},
    {"APR is refused without the AP", {}, {0x100BC}, {}},
    {"APR releases", {{ap}, {0x100BC}}, {0x100BC}, {{0x70, 0}}},
    {"BC engages with the AP", {{ap}}, {0x100C0}, {{0x71, 1}}},
    {"BC is refused without the AP", {}, {0x100C0}, {}},
    {"BC releases", {{ap}, {0x100C0}}, {0x100C0}, {{0x71, 0}}},
    {"YD engages without the AP", {}, {0x10101}, {{0x72, 1}}},
    {"YD releases", {{0x10101}}, {0x10101}, {{0x72, 0}}},
    {"ALT SELECT engages with the AP", {{ap}}, {0x10237}, {{0x6C, 1}}},
    {"ALT SELECT engage is refused without the AP", {}, {0x10237}, {}},
    {"ALT SELECT engage when on stays on", {{ap}, {0x10237}}, {0x10237}, {}},
    {"ALT SELECT releases", {{ap}, {0x10237}}, {0x10238}, {{0x6C, 0}}},
    {"ALT SELECT release when off changes nothing", {{ap}}, {0x10238}, {}},
    {"HDG SELECT engages with the AP", {{ap}}, {0x1023A}, {{0x6A, 1}}},
    {"HDG SELECT engage is refused without the AP", {}, {0x1023A}, {}},
    {"HDG SELECT releases", {{ap}, {0x1023A}}, {0x1023B}, {{0x6A, 0}}},
    {"LVL engages with the AP", {{ap}}, {0x10111}, {{0x68, 1}}},
    {"LVL engage is refused without the AP", {}, {0x10111}, {}},
    {"LVL releases", {{ap}, {0x10111}}, {0x10119}, {{0x68, 0}}},
    {"IAS SELECT engages with the AP", {{ap}}, {0x10240}, {{0x73, 1}}},
    {"IAS SELECT takes over from Mach SELECT", {{ap}, {0x1023D}}, {0x10240}, {{0x73, 1}, {0x75, 0}}},
    {"IAS SELECT engage is refused without the AP", {}, {0x10240}, {}},
    {"IAS SELECT releases", {{ap}, {0x10240}}, {0x10241}, {{0x73, 0}}},
    {"Mach SELECT engages with the AP", {{ap}}, {0x1023D}, {{0x75, 1}}},
    {"Mach SELECT takes over from IAS SELECT", {{ap}, {0x10240}}, {0x1023D}, {{0x75, 1}, {0x73, 0}}},
    {"Mach SELECT engage is refused without the AP", {}, {0x1023D}, {}},
    {"Mach SELECT releases", {{ap}, {0x1023D}}, {0x1023E}, {{0x75, 0}}},
    {"IAS setting up one knot", {}, {0x10168}, {{0x74, 251}}},
    {"IAS setting stops at 399", {{0x10168, 149}}, {0x10168}, {}},
    {"IAS setting down one knot", {}, {0x10169}, {{0x74, 249}}},
    {"IAS setting stops at 100", {{0x10169, 150}}, {0x10169}, {}},
    {"Mach setting up a hundredth", {}, {0x1017C}, {{0x76, 0.79}}},
    {"Mach setting stops at .99", {{0x1017C, 21}}, {0x1017C}, {}},
    {"Mach setting down a hundredth", {}, {0x1017D}, {{0x76, 0.77}}},
    {"Mach setting stops at .40", {{0x1017D, 38}}, {0x1017D}, {}},
    {"heading setting up wraps 360 to 1", {}, {0x10157}, {{0x6B, 1}}},
    {"heading setting steps one degree whatever the event's value", {}, {0x10157, 1, 7}, {{0x6B, 1}}},
    {"heading setting down one degree", {}, {0x10158}, {{0x6B, 359}}},
    {"heading setting down wraps 1 to 360", {{0x10157}}, {0x10158}, {{0x6B, 360}}},
    {"altitude setting up 100 ft", {}, {0x10164}, {{0x6D, 10100}}},
    {"altitude setting stops at 50000", {{0x10164, 400}}, {0x10164}, {}},
    {"altitude setting down 100 ft", {}, {0x10165}, {{0x6D, 9900}}},
    {"altitude setting stops at 0", {{0x10165, 100}}, {0x10165}, {}},
    {"vertical-speed setting up 100 fpm", {}, {0x10166}, {{0x78, 1600}}},
    {"vertical-speed setting stops at +6000", {{0x10166, 45}}, {0x10166}, {}},
    {"vertical-speed setting down 100 fpm", {}, {0x10167}, {{0x78, 1400}}},
    {"vertical-speed setting stops at -8000", {{0x10167, 95}}, {0x10167}, {}},
    {"course setting down wraps 0 to 359", {}, {0x1007E}, {{0x2D, 359}}},
    {"course setting up one degree", {}, {0x1007F}, {{0x2D, 1}}},
    {"course setting up wraps 359 to 0", {{0x1007E}}, {0x1007F}, {{0x2D, 0}}},
    {"engine 1 lever set", {}, {0x1011C, 1, 12000}, {{0x80, 12000}}},
    {"engine 1 lever held to full", {}, {0x1011C, 1, 20000}, {{0x80, 16383}}},
    {"engine 1 lever held to idle", {}, {0x1011C, 1, -5}, {{0x80, 0}}},
    {"engine 2 lever set", {}, {0x1011D, 1, 3000}, {{0xA3, 3000}}},
    {"engine 2 lever held to full", {}, {0x1011D, 1, 16384}, {{0xA3, 16383}}},
    // The autothrottle holds 250 kt with the levers where they start, 7099.3.
    {"engine 1 lever to idle against the autothrottle disengages ATS",
     {{ap}, {0x10144}, {0x10240}}, {0x1011C, 1, 0}, {{0x80, 0}, {0x7B, 0}}},
    {"engine 2 lever to full against the autothrottle disengages ATS",
     {{ap}, {0x10144}, {0x10240}}, {0x1011D, 1, 16383}, {{0xA3, 16383}, {0x7B, 0}}},
    {"a lever moved a tenth of the travel keeps ATS", {{ap}, {0x10144}, {0x10240}}, {0x1011C, 1, 8737}, {{0x80, 8737}}},
    {"a lever moved far with ATS on but no speed function keeps ATS", {{0x10144}}, {0x1011C, 1, 0}, {{0x80, 0}}},
};

TEST(KeyEvents, EachChangesWhatItsRowSays) {
    const auto table = documented_changes();
    for (const KeyEventCase& c : cases) {
        SCOPED_TRACE(c.name);
        sim::AircraftModel model;
        for (const Send& s : c.before)
            for (int i = 0; i < s.times; ++i) model.handle_key_event(s.event, s.value);
        // Taken after the preparing events, so that only the tested event shows in the difference.
        Variables before = snapshot(model);
        model.handle_key_event(c.event.event, c.event.value);
        Variables diff = changed(before, snapshot(model));

        // Catches changes the case does not list; together with the loop below it proves that both
        // sets of ids are equal.
        EXPECT_EQ(diff.size(), c.expected.size());
        for (auto [id, value] : c.expected) {
            // Must stop here, since diff[id] would otherwise insert a 0 that could pass for the
            // expected value. It ends the whole test, so later cases don't run.
            ASSERT_TRUE(diff.contains(id)) << std::hex << "0x" << id << " did not change";
            // Allows for rounding in steps such as 0.78 + 0.01, where an exact comparison with
            // 0.79 could fail.
            EXPECT_DOUBLE_EQ(diff[id], value) << std::hex << "0x" << id;
        }
        // Guards the at() calls below, which would throw for an event without a row.
        ASSERT_TRUE(table.contains(c.event.event)) << std::hex << "0x" << c.event.event << " has no row";
        // Checks one direction only: a row may name more variables than a single case changes. The
        // next test checks the other.
        for (auto [id, value] : diff)
            EXPECT_TRUE(table.at(c.event.event).contains(id)) << std::hex << "0x" << id << " is not in its row";
    }
}

// The cases cover every row, and every variable a row names changes in some case.
TEST(KeyEvents, CasesCoverEveryRowOfTheTable) {
    const auto table = documented_changes();
    // Without this count, a table that was read as empty would let the loop below pass without
    // comparing anything. Adding or removing a row means changing the number.
    EXPECT_EQ(table.size(), 30u);
    std::map<int32_t, std::set<int32_t>> seen;
    for (const KeyEventCase& c : cases) {
        // Collects the ids over all cases of one event. For the AP, engaging gives 0x67, the first
        // release case adds seven functions and the second adds 0x75, nine in all.
        std::set<int32_t>& ids = seen[c.event.event];
        for (auto [id, value] : c.expected) ids.insert(id);
    }
    for (const auto& [event, ids] : table) {
        SCOPED_TRACE(testing::Message() << std::hex << "0x" << event);
        // A row without a case gets an empty set from seen[event], so it fails if it names any
        // variable. The ids come from the expected values, which the test above holds against the
        // model.
        EXPECT_EQ(seen[event], ids);
    }
}

} // namespace
