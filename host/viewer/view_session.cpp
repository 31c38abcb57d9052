#include "viewer/view_session.h"

#include <algorithm>
#include <cmath>

#include "core/gauge_fault.h"
#include "core/host_error.h"
#include "core/text_encoding.h"
#include "live/hover_text.h"
#include "live/variable_list.h"
#include "panel_file/gauges_folder.h"
#include "panel_file/panel_folder.h"
#include "platform/fault_guard.h"
#include "sim/sim_numbers.h"
#include "viewer/area_cursors.h"
#include "viewer/module_reload.h"
#include "viewer/panel_shots.h"
#include "viewer/simulator_keys.h"

namespace viewer {
namespace {

[[noreturn]] void no_gauge_loaded(const ViewOptions& options) {
    try {
        panel_file::folder_entries(options.gauges_dir);
    } catch (const core::HostError& e) { // the folder is the cause: said in its words
        throw core::HostError(options.panel_file + ": no gauge of the panel could be loaded: gauges " + e.what());
    }
    throw core::HostError(options.panel_file + ": no gauge of the panel could be loaded from " + options.gauges_dir);
}

// The panel window shown in the main desktop window, with the strip: 00, else the first.
int main_window_number(const panel_file::PanelFile& file) {
    if (file.windows.empty()) throw core::HostError(file.path + ": no [WindowNN] panel window");
    return file.window(0) ? 0 : file.windows.front().number;
}

bool is_visible(const panel_file::PanelFile& file, int number) {
    std::vector<const panel_file::Window*> visible = file.visible_windows();
    return std::any_of(visible.begin(), visible.end(), [&](auto* w) { return w->number == number; });
}

} // namespace

ViewSession::ViewSession(const ViewOptions& options, std::ostream& errors, const OpenWindowSystem& open_system)
    : options_(options),
      file_(options.module_file.empty() ? panel_file::read_panel_file(options.panel_file)
                                        : panel_file::module_panel(options.module_file)),
      live_(panel_, kStatusEventLines),
      fonts_(options.font_folder.empty() ? platform::default_font_folder() : options.font_folder, errors),
      strip_(live_, panel_.failures()) {
    // The window system first: on Windows it starts the windows' thread, which
    // must not wait on the loader's lock that a module's start-up that
    // faulted leaves held, nor run the modules' thread entries.
    system_ = open_system();
    live::PanelLayout main_layout = load_main_layout();
    // A signal that ends the session (the window system's quit) also stops a
    // gauge's call that is stuck when it comes or gets stuck after it.
    platform::stop_module_code_on_quit_signals();
    std::string title =
        "panelhost view - " + window_title(main_layout) + " - " + core::shown_text(options.panel_file);
    bool shown = is_visible(file_, main_layout.window);
    auto main = std::make_unique<MainWindow>(std::move(main_layout), fonts_, *system_, title, options.scale, shown,
                                             [this]() -> const StatusText& { return strip_.text(night_); });
    main_ = main.get();
    windows_.push_back(std::move(main));
    stack_.emplace(main_->number());
    std::vector<panel_file::Warning> left_out = open_other_windows();
    std::vector<const live::PanelLayout*> layouts;
    for (const auto& w : windows_) layouts.push_back(&w->layout());
    std::vector<panel_file::Warning> warnings = live::panel_warnings(file_, layouts);
    warnings.insert(warnings.end(), left_out.begin(), left_out.end());
    panel_file::sort_by_line(warnings);
    for (const panel_file::Warning& warning : warnings) errors << warning.text << '\n';
    if (std::none_of(layouts.begin(), layouts.end(), [](auto* l) { return !l->gauges.empty(); }))
        no_gauge_loaded(options);
    strip_.set_left_out(warnings, main_->layout().path);
    entry_.emplace(main_->variables(), live_);
    if (!options.record_file.empty()) {
        recorder_.emplace(every_gauge(), options.panel_file);
        live_.set_observer(&*recorder_);
        for (const auto& w : windows_) w->pointer().set_observer(&*recorder_);
    }
    if (!options.dump_file.empty()) dump_.emplace(options.dump_file);
    if (options.reload) watch_gauges_folder(errors);
    clock_.emplace(static_cast<double>(system_->milliseconds()));
}

ViewSession::~ViewSession() = default;

// With reloading on, every module is bound from a private copy, so that a
// build can replace the files in the gauges folder. A panel of one window
// none of whose gauges loads is refused before any window opens (one of
// several windows is checked once all are loaded).
live::PanelLayout ViewSession::load_main_layout() {
    if (options_.reload)
        panel_.set_binder([this](const std::string& path) { return reloader_.bind_copy(path); });
    live::PanelLayout layout =
        live::load_panel_layout(panel_, file_, options_.gauges_dir, main_window_number(file_));
    if (layout.gauges.empty() && file_.windows.size() == 1) no_gauge_loaded(options_);
    return layout;
}

// Every other panel window of the file, in the one live panel; the visible
// ones in desktop windows of their own. Returns a warning for each window
// that cannot be shown.
std::vector<panel_file::Warning> ViewSession::open_other_windows() {
    std::vector<panel_file::Warning> left_out;
    for (const panel_file::Window& w : file_.windows) {
        if (w.number == main_->number()) continue;
        try {
            windows_.push_back(std::make_unique<PanelWindow>(
                live::load_panel_layout(panel_, file_, options_.gauges_dir, w.number), fonts_));
        } catch (const core::HostError& e) {
            left_out.push_back({w.line, std::string(e.what()) + " (left out)"});
            continue;
        }
        windows_.back()->set_owner(main_);
        if (is_visible(file_, w.number)) set_shown(*windows_.back(), true);
    }
    return left_out;
}

void ViewSession::watch_gauges_folder(std::ostream& errors) {
    std::string error;
    auto watcher = platform::watch_folder(options_.gauges_dir, error);
    if (watcher) changes_.emplace(std::move(watcher));
    else errors << options_.gauges_dir << ": cannot watch for rebuilt modules: " << error << '\n';
}

void ViewSession::run() {
    try {
        while (!quit_) turn();
    } catch (const core::GaugeFault& fault) {
        // Keep what the session has made before reporting it.
        if (dump_) dump_state();
        if (recorder_) recorder_->finish_after_fault(options_.record_file, fault.what());
        throw;
    }
    if (dump_) dump_state();
    if (recorder_) recorder_->finish(options_.record_file, every_gauge());
}

void ViewSession::run_due_work() {
    if (clock_->take_frame(static_cast<double>(system_->milliseconds()))) frame();
    try {
        for (const auto& w : windows_) w->pointer().tick(system_->milliseconds());
    } catch (const core::HostError&) {
        if (!contain_failed_gauge()) throw;
    }
    if (changes_)
        for (const std::string& name : changes_->settled(static_cast<live::Milliseconds>(system_->milliseconds())))
            reload(name);
}

void ViewSession::turn() {
    run_due_work();
    double wake = clock_->next();
    for (const auto& w : windows_)
        if (auto repeat = w->pointer().next_repeat()) wake = std::min(wake, static_cast<double>(*repeat));
    // Rounded up: the clock counts whole milliseconds, and a wait cut short
    // of a frame's fraction of one would spin until it passed.
    int timeout = static_cast<int>(std::max(0.0, std::ceil(wake - static_cast<double>(system_->milliseconds()))));
    platform::Event event;
    try {
        if (system_->wait_event(event, timeout)) {
            handle(event);
            while (!quit_ && system_->wait_event(event, 0)) handle(event);
        }
    } catch (const core::HostError&) {
        if (!contain_failed_gauge()) throw;
    }
}

void ViewSession::frame() {
    live_.frame([this](core::Gauge& gauge, const core::HostError&) { contain(gauge); });
    refresh_tool_lines();
    for (const auto& w : windows_) w->frame(lighting());
}

// Runs while the failure is being handled: `throw;` throws it on.
void ViewSession::contain(const core::Gauge& failed) {
    if (options_.stop_on_fault) throw;
    panel_.stop_module(failed);
    if (pressed_ != nullptr) let_go(); // a press held on it is dropped with it
    for (const auto& w : windows_) {
        for (const live::PlacedGauge& g : w->layout().gauges)
            if (recorder_ && g.gauge->stopped() && &g.gauge->module() == &failed.module()) recorder_->stopped(*g.gauge);
        w->gauges_stopped();
    }
    strip_.set_notice(std::string(failed.name()) + " stopped: " + failed.last_failure() +
                      (options_.reload ? "; rebuild its module to reload it" : ""));
    main_->set_highlighted(nullptr);
    refresh_tool_lines();
}

bool ViewSession::contain_failed_gauge() {
    for (const auto& gauge : panel_.gauges())
        if (!gauge->stopped() && !gauge->last_failure().empty()) {
            contain(*gauge);
            return true;
        }
    return false;
}

// Every window's gauges, the main window's first, in the order of the windows.
std::vector<live::PlacedGauge> ViewSession::every_gauge() const {
    std::vector<live::PlacedGauge> gauges;
    for (const auto& w : windows_) gauges.insert(gauges.end(), w->layout().gauges.begin(), w->layout().gauges.end());
    return gauges;
}

// The variable panel lists what every window's gauges read.
std::vector<live::VariableLine> ViewSession::tool_lines() const { return live::variable_lines(live_, every_gauge()); }

void ViewSession::refresh_tool_lines() {
    if (main_->variables().shown()) main_->variables().set_lines(tool_lines());
}

void ViewSession::reload(const std::string& name) {
    std::optional<std::string> notice =
        reload_module(name, reloader_, panel_, windows_, recorder_ ? &*recorder_ : nullptr);
    if (!notice) return;
    strip_.set_notice(*notice);
    main_->set_highlighted(nullptr); // nothing may keep the gauges that are gone
    refresh_tool_lines();
}

PanelWindow* ViewSession::window_of(platform::WindowId id) {
    if (id == platform::kEveryWindow) return main_;
    for (const auto& w : windows_)
        if (w->owns(id)) return w.get();
    return nullptr;
}

void ViewSession::handle(const platform::Event& event) {
    PanelWindow* window = window_of(event.window);
    if (window == nullptr) return;
    PanelWindow& w = *window;
    switch (event.type) {
    case platform::Event::close: // closing another panel window hides it
        if (&w == main_) quit_ = true;
        else set_shown(w, false);
        break;
    case platform::Event::button_down:
        stack_->put_on_top(w.number()); // as the window system raises a window clicked
        if (!w.click_beside(event.x, event.y) && w.inside(event.x, event.y)) press(w, event.x, event.y);
        break;
    case platform::Event::motion:
        if (event.left_held && pressed_ == &w) w.move(event.x, event.y);
        show_hover(w, event.x, event.y);
        break;
    case platform::Event::button_up:
        if (pressed_ == &w) let_go();
        break;
    case platform::Event::wheel_up:
    case platform::Event::wheel_down:
        if (w.inside(event.x, event.y)) w.wheel(event.x, event.y, event.type == platform::Event::wheel_up ? 1 : -1);
        break;
    case platform::Event::pointer_leave: show_hover(w, -1, -1); break;
    case platform::Event::resize:
    case platform::Event::expose: w.present_whole(); break;
    case platform::Event::key_down: key(event.key); break;
    case platform::Event::text_input: typed(event.text); break;
    }
}

void ViewSession::press(PanelWindow& window, int32_t x, int32_t y) {
    window.desktop()->capture_pointer(true); // a lever drag goes on past the window's edge
    pressed_ = &window;
    live_.hand_down();
    window.press(x, y, static_cast<live::Milliseconds>(system_->milliseconds()));
}

void ViewSession::let_go() {
    pressed_->pointer().release();
    live_.hand_up();
    if (pressed_->desktop()) pressed_->desktop()->capture_pointer(false);
    pressed_ = nullptr;
}

void ViewSession::show_hover(PanelWindow& window, int32_t x, int32_t y) {
    live::PointerHover hover = window.hover(x, y);
    window.desktop()->set_cursor(area_cursor(hover.area.cursor));
    strip_.set_hover(hover);
    main_->set_highlighted(hover.gauge);
}

// Shift+1 .. Shift+9: panel window 00 .. 08 shown, raised when it is open
// but another covers part of it, else hidden. The main window stays below
// the others, so its panel is shown or hidden.
void ViewSession::toggle_window(int number) {
    for (const auto& w : windows_) {
        if (w->number() != number) continue;
        auto box_of = [&](int n) {
            for (const auto& other : windows_)
                if (other->number() == n && other->desktop()) return other->desktop()->screen_box();
            return platform::Rect{};
        };
        if (w.get() != main_ && w->shown() && !stack_->on_top(number, box_of)) {
            w->desktop()->raise();
            stack_->put_on_top(number);
        } else {
            set_shown(*w, !w->shown());
        }
    }
}

// The main desktop window stays for the strip while its panel is hidden.
void ViewSession::set_shown(PanelWindow& window, bool shown) {
    if (shown == window.shown()) return;
    if (shown) {
        window.show(*system_, options_.scale);
        stack_->put_on_top(window.number());
    } else {
        if (pressed_ == &window) let_go();
        window.hide();
        stack_->remove(window.number());
    }
    if (window.desktop()) window.present_changes();
}

// A key goes to the rows of an open entry, else of the shown variable panel,
// then to the viewer's; a row that does not take it (nothing selected) leaves
// it to the next scope. A held key repeats only where that means more of the
// same: moving through the lines, erasing, nudging and the throttle steps.
void ViewSession::key(const platform::Key& key) {
    const VariablePanel& variables = main_->variables();
    std::vector<KeyScope> scopes;
    if (variables.shown()) scopes.push_back(variables.editing() ? KeyScope::entry : KeyScope::variables);
    scopes.push_back(KeyScope::viewer);
    for (KeyScope scope : scopes) {
        const KeyBinding* binding = binding_in(scope, key);
        if (binding == nullptr) continue;
        if (key.repeat && !binding->repeats) return;
        if (act(binding->action, key)) return;
    }
}

// What each row of the key table does; false when it does not take the key.
bool ViewSession::act(KeyAction action, const platform::Key& key) {
    switch (action) {
    case KeyAction::throttles:
    case KeyAction::autopilot: {
        auto lever = [&](int engine) {
            return live_.model().value(sim::var::throttle_lever_1 + engine * sim::var::engine_stride);
        };
        for (const core::KeyEvent& sent : simulator_key_events(key, lever(0), lever(1))) live_.send_pilot_key_event(sent);
        return true;
    }
    case KeyAction::night:
        night_ = !night_;
        for (const auto& w : windows_) w->redraw_whole();
        return true;
    case KeyAction::failure: {
        int32_t failure = key.character - '0';
        panel_.failures().set(failure, !panel_.failures().is_active(failure));
        return true;
    }
    case KeyAction::strip: main_->toggle_strip(); return true;
    case KeyAction::variables: main_->toggle_variables(tool_lines(), system_->screen()); return true;
    case KeyAction::pause: live_.set_paused(!live_.paused()); return true;
    case KeyAction::one_frame:
        if (!live_.paused()) return false;
        live_.step_once();
        return true;
    case KeyAction::window: toggle_window(key.character - '1'); return true;
    case KeyAction::shot:
        if (auto notice = take_shots(windows_, options_.shots_dir)) strip_.set_notice(*notice);
        return true;
    case KeyAction::dump:
        if (!dump_) return false;
        // A failed write is shown and the session goes on: only Esc and Q end it.
        try {
            dump_state();
        } catch (const core::HostError& e) {
            strip_.set_notice(std::string("F12: ") + e.what());
        }
        return true;
    case KeyAction::quit: quit_ = true; return true;
    case KeyAction::select:
    case KeyAction::nudge:
    case KeyAction::open_entry:
    case KeyAction::hold:
    case KeyAction::type_digit:
    case KeyAction::erase:
    case KeyAction::leave_entry:
    case KeyAction::set_value:
    case KeyAction::type_number: {
        std::string notice;
        if (!entry_->act(action, key, notice)) return false;
        if (!notice.empty()) strip_.set_notice(notice);
        refresh_tool_lines();
        main_->present_changes();
        return true;
    }
    }
    return false;
}

void ViewSession::typed(const char* text) {
    if (entry_->typed(text)) main_->present_changes();
}

void ViewSession::dump_state() {
    dump_->write({live_, panel_.failures(), *main_, windows_, night_, strip_.notice()});
}

} // namespace viewer
