// The variable panel's model: which variables the gauges read and who reads
// them, values set by hand against the model, holds, nudges, pause and step.
#include <gtest/gtest.h>

#include <algorithm>

#include "live/live_panel.h"
#include "live/variable_list.h"

namespace {

constexpr int32_t kHeading = 0x6B;
constexpr int32_t kEngine1Epr = 0x8E;

// panel_ is declared before live_, so it is constructed first and destroyed last; live_ is built
// from it and must not be moved above it. The gauge pointers stay null until SetUp has loaded the
// modules.
class Variables : public ::testing::Test {
protected:
    // The list of placed gauges needs the pointers from the loads, so it is filled after them. The
    // closing frame runs the model once, so a test starts from values that a frame has produced.
    void SetUp() override {
        fgp_ = &panel_.load(KORVAP_MODULE);
        engines_ = &panel_.load(VANTOR_MODULE);
        quadrant_ = &panel_.load(QUADRANT_MODULE);
        standby_ = &panel_.load(LUMO_MODULE);
        gauges_ = {{fgp_, 0, 0}, {engines_, 0, 140}, {quadrant_, 600, 0}, {standby_, 300, 140}};
        live_.frame();
    }
    // Rebuilds lines_ from the panel's present state and returns a reference into it. The next
    // call replaces the vector, so a result must be read before line() is called again, as the
    // heading checks below do.
    const live::VariableLine& line(int32_t id) {
        lines_ = live::variable_lines(live_, gauges_);
        auto found = std::find_if(lines_.begin(), lines_.end(), [&](const auto& l) { return l.id == id; });
        EXPECT_NE(found, lines_.end()) << "no line for 0x" << std::hex << id;
        return *found;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) live_.frame();
    }

    core::Panel panel_;
    core::Gauge* fgp_ = nullptr;
    core::Gauge* engines_ = nullptr;
    core::Gauge* quadrant_ = nullptr;
    core::Gauge* standby_ = nullptr;
    std::vector<live::PlacedGauge> gauges_;
    std::vector<live::VariableLine> lines_;
    live::LivePanel live_{panel_};
};

TEST_F(Variables, LinesNameEveryVariableReadAndWhoReadsIt) {
    const live::VariableLine& heading = line(kHeading);
    EXPECT_STREQ(heading.name, "heading setting");
    EXPECT_EQ(heading.value, 360);
    EXPECT_EQ(heading.readers, (std::vector<const core::Gauge*>{fgp_}));
    EXPECT_EQ(line(0x80).readers, (std::vector<const core::Gauge*>{quadrant_})) << "engine 1 lever";
    EXPECT_EQ(line(kEngine1Epr).readers, (std::vector<const core::Gauge*>{engines_, standby_}));
    EXPECT_STREQ(line(kEngine1Epr).name, "engine 1 EPR");
    ASSERT_FALSE(fgp_->module_variables().empty()) << "the guidance panel binds module variables";
    // The guidance panel stands first in gauges_, and the test expects it as the first reader of
    // its own module variables.
    for (int32_t id : fgp_->module_variables()) EXPECT_EQ(line(id).readers.front(), fgp_);
    lines_ = live::variable_lines(live_, gauges_);
    EXPECT_TRUE(std::is_sorted(lines_.begin(), lines_.end(), [](auto& a, auto& b) { return a.id < b.id; }));
}

// Each gauge is named once, however many windows place it, with its count of
// placements.
TEST_F(Variables, AGaugePlacedTwiceIsNamedOnceWithItsCount) {
    core::Gauge* second_standby = &panel_.load(LUMO_MODULE, {.width = 50});
    gauges_.push_back({second_standby, 0, 0}); // as another window's
    // The literal is split after the escape because a hex escape takes in every hex digit that
    // follows: written together, the 2 would become part of the character's code.
    EXPECT_EQ(live::readers_text(line(kEngine1Epr)), "VANTOR_MIRDOLA, KORV_LUMO_MIRDOLA \xD7" "2");
    EXPECT_EQ(live::readers_text(line(kHeading)), "KORVAP");
}

// The knob press shows that a set value replaces the variable and not the model's own setting: the
// window goes from 090 to 001, the step after the model's 360, and not to 091.
TEST_F(Variables, ASetValueStandsUntilTheModelMovesIt) {
    live_.set_variable(kHeading, 90);
    frames(3);
    EXPECT_STREQ(fgp_->element(2)->text_data(), "090");
    fgp_->press(225 + 50, 76 + 16); // HDG knob, right half: the model's own 360 steps to 1
    fgp_->release();
    frames(1);
    EXPECT_STREQ(fgp_->element(2)->text_data(), "001");
}

TEST_F(Variables, HeldVariableStaysAgainstTheModelUntilLetGo) {
    // The lever gives the model a reason to move the EPR. Without it the value could stand for
    // twenty frames even if the hold did nothing.
    quadrant_->press(30, 0); // engine 1 lever to full: EPR spools up
    quadrant_->release();
    live_.set_variable(kEngine1Epr, 14592);
    live_.hold(kEngine1Epr);
    frames(20);
    EXPECT_EQ(panel_.variables().get(kEngine1Epr), 14592);
    EXPECT_TRUE(line(kEngine1Epr).held);
    live_.let_go(kEngine1Epr);
    // No frame runs between letting go and this read, so let_go itself must bring back a value
    // other than the held one.
    EXPECT_NE(panel_.variables().get(kEngine1Epr), 14592);
    EXPECT_FALSE(line(kEngine1Epr).held);
}

TEST_F(Variables, NudgesStepByWhatTheVariableShows) {
    struct Case {
        int32_t id;
        // The EPR step is 0.01 in raw units: 65536 / 6.4 is 10240 for 1.0, so 0.01 is 102.4.
        double step;
    } cases[] = {{kHeading, 1}, {0x6D, 100}, {0x76, 0.01}, {kEngine1Epr, 65536 * 0.01 / 6.4}, {0x87, 163.84}};
    live_.set_paused(true);
    for (auto [id, step] : cases) {
        double before = panel_.variables().get(id);
        live::nudge_variable(live_, id, +1);
        EXPECT_DOUBLE_EQ(panel_.variables().get(id), before + step) << std::hex << id;
        // Two steps down from one step above the start end one step below it, so the second check
        // tests both the sign and the count of the nudge.
        live::nudge_variable(live_, id, -2);
        EXPECT_DOUBLE_EQ(panel_.variables().get(id), before - step) << std::hex << id;
    }
}

TEST_F(Variables, PausedTheModelStandsStillAndOneStepMovesItOneFrame) {
    quadrant_->press(30, 0);
    quadrant_->release();
    // One frame runs with the lever up before the pause, so the EPR is caught while the model
    // still has a way to move it. At rest, the comparison after the step would fail.
    frames(1);
    live_.set_paused(true);
    double epr = panel_.variables().get(kEngine1Epr);
    frames(10);
    EXPECT_EQ(panel_.variables().get(kEngine1Epr), epr);
    // The step is asked for first and a frame call follows before the value is read. The five
    // further calls then show that the request was used up and did not end the pause.
    live_.step_once();
    frames(1);
    double stepped = panel_.variables().get(kEngine1Epr);
    EXPECT_GT(stepped, epr);
    frames(5);
    EXPECT_EQ(panel_.variables().get(kEngine1Epr), stepped) << "one step, one frame";
}

} // namespace
