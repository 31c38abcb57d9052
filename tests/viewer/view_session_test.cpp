// The viewer's session driven through headless windows: its keys, the panel
// windows shown and hidden, the variable panel's entry, the frames' clock,
// and each window showing what a whole paint of it shows.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "core/gauge_fault.h"
#include "live/variable_list.h"
#include "platform/headless/headless_window.h"
#include "platform/picture.h"
#include "viewer/view_session.h"

namespace {

using platform::Event;
using platform::Key;
using platform::headless::HeadlessSystem;
using platform::headless::HeadlessWindow;
using viewer::ViewSession;

Key letter(char c) { return {.name = Key::letter, .character = c}; }
Key digit(char c) { return {.name = Key::digit, .character = c}; }
Key named(Key::Name name) { return {.name = name}; }
Key shifted(Key key) {
    key.shift = true;
    return key;
}
Key repeated(Key key) {
    key.repeat = true;
    return key;
}

class ViewSessionTest : public ::testing::Test {
protected:
    void open(const std::string& panel_file, const std::string& gauges_dir = GAUGES_DIR) {
        session_.reset(); // a module is bound by one session at a time
        options_.panel_file = panel_file;
        options_.gauges_dir = gauges_dir;
        options_.font_folder = FONT_FOLDER;
        options_.reload = false;
        auto system = std::make_unique<HeadlessSystem>();
        screen_ = system.get();
        session_ = std::make_unique<ViewSession>(options_, errors_, [&] { return std::move(system); });
    }

    // Turns the loop until what was posted is handled.
    void handle_posted() {
        while (!screen_->idle() && !session_->ended()) session_->turn();
    }
    // A key pressed in the main window, with the text it types as the
    // window backends send it.
    void press(const Key& key, const char* typed = nullptr) {
        screen_->post({.type = Event::key_down, .key = key});
        if (typed != nullptr) {
            Event text{.type = Event::text_input};
            std::snprintf(text.text, sizeof text.text, "%s", typed);
            screen_->post(text);
        }
        handle_posted();
    }
    void close(platform::WindowId window) {
        screen_->post({.type = Event::close, .window = window});
        handle_posted();
    }
    // Turns the loop for `ms` of the headless clock.
    void run_for(uint64_t ms) {
        uint64_t end = screen_->milliseconds() + ms;
        while (!session_->ended() && screen_->milliseconds() < end) session_->turn();
    }
    bool failure(int32_t key) { return session_->failures().is_active(key); }
    const HeadlessWindow& main_desktop() { return *screen_->window(session_->main_window().desktop()->id()); }

    viewer::ViewOptions options_;
    std::ostringstream errors_;
    HeadlessSystem* screen_ = nullptr;
    std::unique_ptr<ViewSession> session_;
};

TEST_F(ViewSessionTest, KeysSwitchWhatTheirRowsSay) {
    open(BUNDLED_PANEL);
    run_for(200);
    ASSERT_EQ(screen_->windows().size(), 1u);
    int32_t width = main_desktop().size().width;

    press(letter('n'));
    EXPECT_TRUE(session_->night());
    press(repeated(letter('n'))); // a held N does not switch on and off
    EXPECT_TRUE(session_->night());
    press(digit('1'), "1");
    press({.name = Key::keypad_digit, .character = '2'}, "2");
    EXPECT_TRUE(failure(1) && failure(2));
    press(digit('1'), "1");
    EXPECT_FALSE(failure(1));

    press(letter('t'));
    EXPECT_FALSE(session_->main_window().strip_shown());
    EXPECT_EQ(session_->main_window().arrangement().strip.height, 0);
    press(letter('v'));
    EXPECT_TRUE(session_->main_window().variables().shown());
    EXPECT_EQ(main_desktop().size().width, width + viewer::VariablePanel::kWidth);
    press(digit('2'), "2"); // types a digit while the variable panel is shown
    EXPECT_TRUE(failure(2));
    EXPECT_TRUE(session_->main_window().variables().editing());

    // The model stands while paused and Space moves it on one frame; not paused, Space does nothing.
    press(named(Key::space));
    press(letter('p'));
    EXPECT_TRUE(session_->live().paused());
    uint64_t frames = session_->live().model_frames();
    run_for(500);
    EXPECT_EQ(session_->live().model_frames(), frames);
    press(named(Key::space));
    run_for(500);
    EXPECT_EQ(session_->live().model_frames(), frames + 1);

    // A held throttle step goes on; the autopilot master does not.
    uint64_t events = session_->live().readout().total();
    press(repeated({.name = Key::function, .number = 3}));
    run_for(100);
    EXPECT_EQ(session_->live().readout().total(), events + 2); // both levers' events
    press(repeated(letter('z')));
    run_for(100);
    EXPECT_EQ(session_->live().readout().total(), events + 2);

    press(named(Key::escape)); // leaves the entry
    EXPECT_FALSE(session_->ended());
    press(letter('q'));
    EXPECT_TRUE(session_->ended());
}

TEST_F(ViewSessionTest, ShiftAndADigitShowsAndHidesThatPanelWindow) {
    open(AIRCRAFT_PANEL); // 00 and 02 (Pedestal) shown, 01 (Overhead) hidden
    run_for(200);
    auto shown = [&] {
        std::string text;
        for (const auto& w : session_->windows()) text += w->shown() ? "+" : "-";
        return text;
    };
    EXPECT_EQ(shown(), "+-+");
    ASSERT_EQ(screen_->windows().size(), 2u);
    ASSERT_NE(screen_->window_titled("Pedestal"), nullptr);

    press(shifted(digit('2')));
    EXPECT_EQ(shown(), "+++");
    HeadlessWindow* overhead = screen_->window_titled("Overhead");
    ASSERT_NE(overhead, nullptr);
    run_for(100);
    EXPECT_GT(overhead->presents(), 0);
    close(overhead->id()); // closing a panel window hides it
    EXPECT_EQ(shown(), "+-+");
    EXPECT_EQ(screen_->window_titled("Overhead"), nullptr);
    press(repeated(shifted(digit('2')))); // a held key does not switch on and off
    EXPECT_EQ(shown(), "+-+");

    press(shifted(digit('3')));
    EXPECT_EQ(shown(), "+--");
    // The main window's panel hides, its desktop window stays for the strip.
    press(shifted(digit('1')));
    EXPECT_EQ(shown(), "---");
    ASSERT_EQ(screen_->windows().size(), 1u);
    EXPECT_EQ(session_->main_window().fit().width, 0);
    press(shifted(digit('1')));
    EXPECT_EQ(shown(), "+--");
    EXPECT_GT(session_->main_window().fit().width, 0);

    close(platform::kEveryWindow);
    EXPECT_TRUE(session_->ended());
}

// The aircraft fixture on a 1280 x 1024 screen: the main window by
// window_pos and window_size across the bottom, the Pedestal (position=8) in
// the corner and the Overhead (position=1) at the top, both owned by the main
// window; the variable panel widens the main window only as far as the screen.
TEST_F(ViewSessionTest, WindowsOpenWhereThePanelFilePlacesThemAboveTheMainOne) {
    open(AIRCRAFT_PANEL);
    press(shifted(digit('2')));
    const platform::Window* main = session_->main_window().desktop();
    auto box = [&](const char* title) { return screen_->window_titled(title)->screen_box(); };
    EXPECT_EQ(main->screen_box(), (platform::Rect{0, 543, 1280, 481}));
    EXPECT_EQ(box("Pedestal"), (platform::Rect{1060, 814, 220, 210}));
    EXPECT_EQ(box("Overhead"), (platform::Rect{490, 0, 300, 120}));
    EXPECT_EQ(screen_->window_titled("Pedestal")->owner(), main);
    EXPECT_EQ(screen_->window_titled("Overhead")->owner(), main);

    press(letter('v'));
    EXPECT_EQ(main->screen_box().width, 1280);
    EXPECT_GT(session_->main_window().fit().width, 0);
    press(letter('v'));
    EXPECT_EQ(main->screen_box().width, 1280);
}

TEST_F(ViewSessionTest, ANumberTypedAndEnteredSetsTheSelectedVariable) {
    open(BUNDLED_PANEL);
    run_for(200);
    press(letter('v'));
    const viewer::VariablePanel& variables = session_->main_window().variables();
    ASSERT_NE(variables.selected(), nullptr);
    press(named(Key::down));
    int32_t id = variables.selected()->id;
    auto value = [&] { return session_->live().variables().get(id); };
    auto type = [&](const char* keys) {
        for (const char* c = keys; *c != '\0'; ++c) {
            char text[2] = {*c, '\0'};
            if (*c >= '0' && *c <= '9') press(digit(*c), text);
            else if (*c == '-') press(named(Key::minus), text);
            else if (*c == 'e') press(letter('e'), text);
            else press(named(Key::other), text);
        }
    };

    type("12x.5");
    EXPECT_EQ(variables.entry(), "12.5");
    press(named(Key::enter));
    EXPECT_EQ(value(), 12.5);
    EXPECT_FALSE(variables.editing());
    EXPECT_NE(session_->notice().find("set to 12.5"), std::string::npos) << session_->notice();

    // A minus nudges and opens no entry; Enter opens one for a negative number.
    type("-");
    EXPECT_FALSE(variables.editing());
    press(named(Key::enter));
    type("-3");
    press(named(Key::backspace));
    type("4");
    press(named(Key::enter));
    EXPECT_EQ(value(), -4);

    type("1e");
    press(named(Key::enter));
    EXPECT_EQ(session_->notice(), "not a number: 1e");
    EXPECT_EQ(value(), -4);
    type("7");
    press(named(Key::escape)); // leaves the entry, sets nothing, ends nothing
    EXPECT_FALSE(variables.editing());
    EXPECT_FALSE(session_->ended());
    EXPECT_EQ(value(), -4);

    press(letter('h'));
    EXPECT_TRUE(session_->live().held(id));
    run_for(500);
    EXPECT_EQ(value(), -4); // held against the model
    press(letter('h'));
    EXPECT_FALSE(session_->live().held(id));
}

TEST_F(ViewSessionTest, LateFramesAreMadeUpAndALongStallStartsTheClockAfresh) {
    open(BUNDLED_PANEL);
    auto frames = [&] { return session_->live().model_frames(); };
    run_for(1000);
    EXPECT_EQ(frames(), 18u);
    screen_->advance(150); // less than four frames behind: made up
    run_for(100);
    EXPECT_EQ(frames(), 23u); // as if on time: the frames due by 1250 ms, 0 to 1222
    uint64_t before = frames();
    screen_->advance(2000); // far behind: one frame, then 18 a second from then
    run_for(990);
    EXPECT_EQ(frames(), before + 1 + 17);
}

// After frames, switches, a value typed and the strip hidden and shown,
// every window holds the picture a whole paint of it gives: drawn whole
// again into its pixels, and painted from nothing into a picture of its own.
TEST_F(ViewSessionTest, EachWindowShowsWhatAWholePaintShows) {
    open(AIRCRAFT_PANEL);
    run_for(300);
    press(letter('v'));
    run_for(200);
    press(named(Key::down));
    press(digit('5'), "5");
    press(named(Key::enter));
    press(letter('n'));
    press(letter('t'));
    run_for(200);
    press(letter('t'));
    press(digit('1'), "1");
    press(letter('p'));
    run_for(300);
    for (const auto& w : session_->windows()) {
        if (w->desktop() == nullptr) continue;
        const HeadlessWindow& desktop = *screen_->window(w->desktop()->id());
        std::vector<uint32_t> shown = desktop.pixels();
        w->present_whole();
        EXPECT_TRUE(desktop.pixels() == shown) << w->title();
        const std::string fresh = testing::TempDir() + "/fresh_picture.png";
        w->write_fresh_picture(fresh, session_->night() ? render::Lighting::night : render::Lighting::day);
        std::vector<uint32_t> painted;
        int32_t width = 0, height = 0;
        std::string error;
        ASSERT_TRUE(platform::read_png(fresh, painted, width, height, error)) << error;
        EXPECT_TRUE(painted == shown) << w->title();
    }
}

// The fault probe faults in a callback once the heading reads 13, and the
// icon probe breaks its record there (a failure of the host's rules): each
// is stopped, outlined with its failure's line, and the plain probe goes on.
TEST_F(ViewSessionTest, AGaugeThatFailsIsStoppedAndOutlinedWhileTheOthersGoOn) {
    const std::string panel_file = testing::TempDir() + "/failing_gauges.cfg";
    std::ofstream(panel_file) << "[Window00]\nsize_mm=210,48\n"
                                 "gauge00=probe_fault!PROBE_FAULT, 0, 0, 64\n"
                                 "gauge01=probe_icon_count!PROBE_ICON_COUNT, 70, 0, 64\n"
                                 "gauge02=probe_plain!PROBE_PLAIN, 140, 0, 64\n";
    for (bool stop_on_fault : {false, true}) {
        SCOPED_TRACE(stop_on_fault);
        options_.stop_on_fault = stop_on_fault;
        open(panel_file, TEST_MODULES_DIR);
        run_for(200);
        session_->live().set_variable(0x6B, 13);
        if (stop_on_fault) {
            EXPECT_THROW(run_for(200), core::GaugeFault);
            continue;
        }
        run_for(200);
        const auto& gauges = session_->main_window().layout().gauges;
        ASSERT_EQ(gauges.size(), 3u);
        EXPECT_TRUE(gauges[0].gauge->stopped() && gauges[1].gauge->stopped());
        EXPECT_EQ(session_->notice().rfind("PROBE_ICON_COUNT stopped: ", 0), 0u) << session_->notice();
        EXPECT_NE(session_->notice().find("icon image count changed to 40"), std::string::npos);
        EXPECT_EQ(gauges[2].gauge->element(1)->text_shown(), "013"); // the plain probe went on
        session_->live().set_variable(0x6B, 14);
        run_for(200);
        EXPECT_EQ(gauges[2].gauge->element(1)->text_shown(), "014");
        // Each stopped gauge's corner is its outline's light grey.
        const viewer::ViewFit& fit = session_->main_window().fit();
        for (int32_t x : {0, 70})
            EXPECT_EQ(main_desktop().pixel(fit.x + static_cast<int32_t>(x * fit.scale), fit.y) & 0xFFFFFF, 0xC8C8C8u)
                << x;
    }
}

} // namespace
