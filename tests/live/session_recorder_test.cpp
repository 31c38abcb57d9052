// A scripted session through the live panel, recorded and replayed by the
// scenario runner without the model: it passes, checks what the last frame
// showed, and fails at the line where a replay departs from the session.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "render/gauge_picture.h"
#include "scenario/picture_check.h"
#include "scenario/scenario.h"
#include "scenario/scenario_runner.h"
#include "live/live_panel.h"
#include "live/session_recorder.h"

namespace {

constexpr int32_t kQuadrantX = 600;
constexpr int32_t kSecondFgpY = 400;

// A live panel of four gauges, the guidance panel twice (the second at half
// size, as in another window), with the recorder watching from the start.
struct Session {
    Session() {
        fgp = &panel.load(KORVAP_MODULE);
        engines = &panel.load(VANTOR_MODULE, {.width = 200});
        quadrant = &panel.load(QUADRANT_MODULE);
        second_fgp = &panel.load(KORVAP_MODULE, {.width = 295});
        gauges = {{fgp, 0, 0}, {engines, 0, 140}, {quadrant, kQuadrantX, 0}, {second_fgp, 0, kSecondFgpY}};
        pointer.emplace(gauges);
        recorder.emplace(gauges, "test panel");
        live.set_observer(&*recorder);
        pointer->set_observer(&*recorder);
    }
    core::Panel panel;
    core::Gauge* fgp = nullptr;
    core::Gauge* engines = nullptr;
    core::Gauge* quadrant = nullptr;
    core::Gauge* second_fgp = nullptr;
    std::vector<live::PlacedGauge> gauges;
    std::optional<live::PanelPointer> pointer;
    std::optional<live::SessionRecorder> recorder;
    live::LivePanel live{panel, 4};
};

class Recording : public ::testing::Test {
protected:
    void click(int32_t x, int32_t y) {
        session_->pointer->press(x, y, now_);
        session_->pointer->release();
        frames(2);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            session_->live.frame();
            now_ += 55;
        }
    }
    // The script; the session's modules are unloaded, so a replay can load them.
    std::string end_session() {
        std::string script = session_->recorder->script(session_->gauges);
        session_.reset();
        return script;
    }
    static scenario::ScenarioResult replay(const std::string& text, std::string& errors) {
        std::ostringstream out;
        auto result =
            scenario::run_scenario(scenario::parse_scenario("recorded.scn", text), {.modules_dir = modules_dir()}, out);
        errors = out.str();
        return result;
    }
    static std::string modules_dir() { return std::filesystem::path(KORVAP_MODULE).parent_path().string(); }

    std::unique_ptr<Session> session_ = std::make_unique<Session>();
    live::Milliseconds now_ = 0;
};

TEST_F(Recording, HdgClicksApAndALeverDragReplayAndCheckTheLastFrame) {
    frames(3);
    for (int i = 0; i < 3; ++i) click(225 + 50, 76 + 16); // HDG knob, right half
    click(140 + 5, 53 + 5);                               // AP
    live::PanelPointer& pointer = *session_->pointer;
    pointer.press(kQuadrantX + 30, 150, now_); // engine 1 lever, dragged up
    frames(1);
    pointer.move(kQuadrantX + 30, 100);
    frames(1);
    pointer.move(kQuadrantX + 30, 60);
    pointer.release();
    pointer.press(225 + 10, 76 + 16, now_); // HDG knob, left half, held for one repeat
    frames(8);
    pointer.tick(now_);
    pointer.release();
    frames(20);
    ASSERT_STREQ(session_->fgp->element(2)->text_data(), "001");

    std::string script = end_session();
    EXPECT_NE(script.find("load KORVAP.gau 590 "), std::string::npos) << script;
    EXPECT_NE(script.find("load vantor.gau 200 "), std::string::npos) << script;
    EXPECT_NE(script.find("expect events 0x1002C=1\n"), std::string::npos) << script;
    EXPECT_NE(script.find("use KORVAP.gau"), std::string::npos) << script;
    EXPECT_NE(script.find("press 30 150"), std::string::npos) << "the quadrant's own points";
    EXPECT_NE(script.find("repeat\n"), std::string::npos);
    EXPECT_NE(script.find("expect text 2 \"001\""), std::string::npos) << script;
    std::string errors;
    EXPECT_EQ(replay(script, errors), scenario::ScenarioResult::passed) << errors << script;

    // Without the first HDG click the replay departs at that gesture's check.
    size_t press = script.find("press 275 92\n");
    ASSERT_NE(press, std::string::npos);
    std::string changed = script;
    changed.erase(press, std::string("press 275 92\n").size());
    EXPECT_EQ(replay(changed, errors), scenario::ScenarioResult::failed);
    EXPECT_NE(errors.find("expected events 0x10157=1, got none"), std::string::npos) << errors;
}

// Wheel notches over a knob and a lever are recorded as the gestures the
// gauges saw: a click on the knob's half, a grab and drag of the lever.
TEST_F(Recording, WheelNotchesReplay) {
    frames(3);
    session_->pointer->wheel(225 + 5, 76 + 16, 1); // HDG knob, left half, up: the right half's click
    frames(2);
    session_->pointer->wheel(kQuadrantX + 30, 40, -1); // engine 1 lever down a notch
    frames(2);
    std::string script = end_session();
    EXPECT_NE(script.find("\ngrab 30 40\n"), std::string::npos) << script;
    std::string errors;
    EXPECT_EQ(replay(script, errors), scenario::ScenarioResult::passed) << errors << script;
}

// Each placement of a module is loaded under a name of its own and the
// gestures go to it by that name.
TEST_F(Recording, APlacementOfAModuleTwiceReplaysByItsName) {
    frames(2);
    click(275 / 2, kSecondFgpY + 92 / 2); // the half-size guidance panel's HDG knob, right half
    click(275, 92);                       // the first one's
    std::string script = end_session();
    EXPECT_NE(script.find("\nload KORVAP.gau 590 115  # KORVAP\n"), std::string::npos) << script;
    EXPECT_NE(script.find("\nload KORVAP.gau 295 57 as KORVAP.gau_2  # KORVAP\n"), std::string::npos) << script;
    EXPECT_NE(script.find("\npress 137 46\n"), std::string::npos) << script; // to the placement loaded last
    EXPECT_NE(script.find("\nuse KORVAP.gau\npress 275 92\n"), std::string::npos) << script;
    EXPECT_NE(script.find("\nuse KORVAP.gau_2  # KORVAP\n"), std::string::npos) << "its last frame checked";
    std::string errors;
    EXPECT_EQ(replay(script, errors), scenario::ScenarioResult::passed) << errors << script;
}

// The simulator's own keys (F4: full thrust, as both levers' events) are the
// host's, not the gauges': the replay expects no gauge to send them, and the
// levers' new positions come through the next frames' values.
TEST_F(Recording, PilotKeysReplay) {
    frames(3);
    session_->live.send_pilot_key_event({0x1011C, 16383});
    session_->live.send_pilot_key_event({0x1011D, 16383});
    frames(5);
    std::string script = end_session();
    EXPECT_NE(script.find("# the pilot's key sent 0x1011C=16383\n"), std::string::npos) << script;
    EXPECT_EQ(script.find("expect events 0x1011C"), std::string::npos) << script;
    std::string errors;
    EXPECT_EQ(replay(script, errors), scenario::ScenarioResult::passed) << errors << script;
}

TEST_F(Recording, FramesWithNothingBetweenThemAreOneUpdateLine) {
    session_->live.set_paused(true);
    frames(1000);
    std::string script = end_session();
    EXPECT_NE(script.find("\nupdate 1000\n"), std::string::npos) << script;
    std::string errors;
    EXPECT_EQ(replay(script, errors), scenario::ScenarioResult::passed) << errors;
}

// finish() writes every gauge's picture beside the script and checks it at
// the end, so the replay of a session whose gauge now draws something else
// fails at that gauge's picture, with the actual and difference pictures.
TEST_F(Recording, FinishWritesTheScriptWholeInPlaceWithEveryGaugesPicture) {
    frames(2);
    auto folder = std::filesystem::path(::testing::TempDir()) / "finished";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    auto path = folder / "recorded.scn";
    session_->recorder->finish(path.string(), session_->gauges);
    session_.reset();
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_FALSE(std::filesystem::exists(path.string() + ".part"));
    for (const char* module : {"KORVAP.gau", "vantor.gau", "quadrant.gau"})
        EXPECT_TRUE(std::filesystem::exists(folder / ("recorded." + std::string(module) + ".png"))) << module;
    std::ostringstream out, errors;
    EXPECT_EQ(scenario::run_scenario_files({path.string()}, {.modules_dir = modules_dir()}, out, errors), 0)
        << errors.str();
    EXPECT_EQ(out.str(), "1 passed, 0 failed\n");

    // The quadrant's picture as if its levers were drawn elsewhere: one pixel off.
    auto quadrant = (folder / "recorded.quadrant.gau.png").string();
    scenario::Picture picture = scenario::read_picture(quadrant);
    picture.pixels[static_cast<size_t>(picture.width) * 100 + 5] ^= 0x00FFFFFF;
    render::write_picture(quadrant, picture);
    std::ostringstream out2, errors2;
    EXPECT_EQ(scenario::run_scenario_files({path.string()}, {.modules_dir = modules_dir()}, out2, errors2), 1);
    EXPECT_NE(errors2.str().find("differs from " + quadrant + " in 1 pixel, the first at (5, 100)"),
              std::string::npos)
        << errors2.str();
    EXPECT_TRUE(std::filesystem::exists(folder / "recorded.quadrant.gau.actual.png"));
    EXPECT_TRUE(std::filesystem::exists(folder / "recorded.quadrant.gau.diff.png"));
}

} // namespace
