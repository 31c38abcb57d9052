// A viewing session: the panel file's windows live in the one live panel,
// and the loop that runs them. Each turn of the loop runs a frame when one is
// due (viewer/frame_clock.h), the held buttons' repeats and the reloads of
// rebuilt modules, then waits for the windows' input until the next of
// those, and hands each event to the panel window it came to; keys go
// through the key table (viewer/key_bindings.h).
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/panel.h"
#include "live/gauge_reload.h"
#include "live/live_panel.h"
#include "live/module_changes.h"
#include "live/session_recorder.h"
#include "panel_file/panel_file.h"
#include "platform/text.h"
#include "platform/window.h"
#include "viewer/frame_clock.h"
#include "viewer/key_bindings.h"
#include "viewer/main_window.h"
#include "viewer/panel_window.h"
#include "viewer/strip_text.h"
#include "viewer/variable_entry.h"
#include "viewer/view_state.h"
#include "viewer/viewer.h"
#include "viewer/window_stack.h"

namespace viewer {

class ViewSession {
public:
    using OpenWindowSystem = std::function<std::unique_ptr<platform::WindowSystem>()>;

    // Loads the panel file's windows and opens the main one and the visible
    // others through the window system `open_system` gives, which is opened
    // before any module is loaded. Throws HostError when no gauge of the
    // panel loads, std::runtime_error when no window opens.
    ViewSession(const ViewOptions& options, std::ostream& errors, const OpenWindowSystem& open_system);
    ~ViewSession();

    // Turns the loop until the main window is closed, then writes the state
    // and the recording asked for. A gauge whose code fails is stopped and
    // the session goes on; with stop_on_fault a fault ends it the same way
    // and is thrown on.
    void run();
    // One turn of the loop: what is due now (the frame, the held buttons'
    // repeats, the rebuilt modules' reloads), then the input until the next.
    void turn();
    bool ended() const { return quit_; }

    // What the session shows, for its tests.
    const std::vector<std::unique_ptr<PanelWindow>>& windows() const { return windows_; }
    MainWindow& main_window() { return *main_; }
    live::LivePanel& live() { return live_; }
    const core::ActiveFailures& failures() { return panel_.failures(); }
    bool night() const { return night_; }
    const std::string& notice() const { return strip_.notice(); }

private:
    live::PanelLayout load_main_layout();
    std::vector<panel_file::Warning> open_other_windows();
    void watch_gauges_folder(std::ostream& errors);
    void finish();

    void run_due_work();
    void frame();
    // Stops the gauge whose code failed, with every gauge of its module: the
    // windows draw them as outlines, the strip and the recording say so.
    // With stop_on_fault the failure is thrown on instead.
    void contain(const core::Gauge& failed);
    // After a failure thrown from the pointer's handlers: the gauge whose
    // last call failed is contained; false when no gauge's call failed.
    bool contain_failed_gauge();
    void reload(const std::string& name);
    std::vector<live::PlacedGauge> every_gauge() const;
    std::vector<live::VariableLine> tool_lines() const;
    void refresh_tool_lines();

    PanelWindow* window_of(platform::WindowId id);
    void handle(const platform::Event& event);
    void press(PanelWindow& window, int32_t x, int32_t y);
    void let_go();
    void show_hover(PanelWindow& window, int32_t x, int32_t y);
    void toggle_window(int number);
    void set_shown(PanelWindow& window, bool shown);
    void key(const platform::Key& key);
    bool act(KeyAction action, const platform::Key& key);
    void typed(const char* text);
    void dump_state();
    render::Lighting lighting() const { return night_ ? render::Lighting::night : render::Lighting::day; }

    const ViewOptions& options_;
    live::GaugeReloader reloader_; // its copies' folder goes after the modules loaded from it
    core::Panel panel_;
    panel_file::PanelFile file_;
    live::LivePanel live_;
    platform::TextEngine fonts_;
    std::optional<live::SessionRecorder> recorder_;
    std::optional<live::ModuleChanges> changes_;
    StripText strip_;
    std::optional<StateDump> dump_;
    std::unique_ptr<platform::WindowSystem> system_;
    // Every panel window of the file, the main one first; closed before the system.
    std::vector<std::unique_ptr<PanelWindow>> windows_;
    MainWindow* main_ = nullptr;
    std::optional<WindowStack> stack_; // the shown windows, the main one at the bottom
    std::optional<VariableEntry> entry_;
    std::optional<FrameClock> clock_;
    PanelWindow* pressed_ = nullptr; // where the held button went down
    bool night_ = false;
    bool quit_ = false;
};

} // namespace viewer
