#include "viewer/viewer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <iomanip>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "core/gauge_fault.h"
#include "core/host_error.h"
#include "core/text_encoding.h"
#include "core/number_text.h"
#include "live/gauge_reload.h"
#include "live/hover_text.h"
#include "live/live_panel.h"
#include "live/layout_painter.h"
#include "live/module_changes.h"
#include "live/panel_layout.h"
#include "live/panel_pointer.h"
#include "live/replace_file.h"
#include "live/session_recorder.h"
#include "live/state_dump.h"
#include "live/variable_list.h"
#include "panel_file/gauges_folder.h"
#include "panel_file/panel_file.h"
#include "panel_file/panel_folder.h"
#include "platform/file_names.h"
#include "platform/picture.h"
#include "platform/process_clock.h"
#include "platform/text.h"
#include "platform/window.h"
#include "render/canvas.h"
#include "render/panel_painter.h"
#include "sim/sim_numbers.h"
#include "viewer/area_cursors.h"
#include "viewer/panel_shots.h"
#include "viewer/panel_window.h"
#include "viewer/simulator_keys.h"
#include "viewer/status_strip.h"
#include "viewer/strip_layout.h"
#include "viewer/variable_panel.h"
#include "viewer/view_fit.h"
#include "viewer/window_picture.h"

namespace viewer {
namespace {

constexpr double kFrameMs = 1000.0 / core::kUpdatesPerSecond;
constexpr int32_t kFailureKeys[] = {1, 2};


// A character of a typed value: a decimal number with sign and exponent.
bool is_number_character(char c) { return (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e'; }

bool is_letter(const platform::Key& key, char c) { return key.name == platform::Key::letter && key.character == c; }

// The window at the start: the panel at `scale` with the strip under it.
platform::WindowSize starting_window(core::Size panel, double scale) {
    auto width = static_cast<int32_t>(panel.width * scale), height = static_cast<int32_t>(panel.height * scale);
    return {width, height + strip_layout({width, height * 3 / 2}, true).height};
}

// The strip's notice while parts of the panel were left out: each warning
// ("PANEL:LINE: reason") by its line, the panel file being the window's title.
std::string left_out_notice(const std::vector<panel_file::Warning>& warnings, const std::string& panel_path) {
    std::string notice;
    for (const panel_file::Warning& w : warnings) {
        std::string warning = w.text;
        if (warning.starts_with(panel_path + ":")) warning = "line " + warning.substr(panel_path.size() + 1);
        notice += (notice.empty() ? "left out: " : "; ") + warning;
    }
    return notice;
}

[[noreturn]] void no_gauge_loaded(const ViewOptions& options) {
    try {
        panel_file::folder_entries(options.gauges_dir);
    } catch (const core::HostError& e) { // the folder is the cause: said in its words
        throw core::HostError(options.panel_file + ": no gauge of the panel could be loaded: gauges " + e.what());
    }
    throw core::HostError(options.panel_file + ": no gauge of the panel could be loaded from " + options.gauges_dir);
}

// The panel window shown in the main desktop window, with the strip: 00, else the first.
int main_window(const panel_file::PanelFile& file) {
    if (file.windows.empty()) throw core::HostError(file.path + ": no [WindowNN] panel window");
    return file.window(0) ? 0 : file.windows.front().number;
}

class PanelView {
public:
    PanelView(const ViewOptions& options, std::ostream& errors)
        : options_(options),
          file_(options.module_file.empty() ? panel_file::read_panel_file(options.panel_file)
                                            : panel_file::module_panel(options.module_file)),
          layout_(load_layout(options)),
          live_(panel_, kStatusEventLines),
          pointer_(layout_.gauges),
          fonts_(platform::default_font_folder(), errors),
          panel_canvas_(layout_.size),
          picture_(fonts_),
          variables_(fonts_),
          system_(platform::open_window_system()),
          window_(system_->open_window("panelhost view - " + window_title(layout_) + " - " + core::shown_text(options.panel_file),
                                       starting_window(layout_.size, options.scale))) {
        window_->set_minimum_size(minimum_window(layout_.size));
        make_painter();
        std::vector<panel_file::Warning> left_out = open_other_windows();
        std::vector<const live::PanelLayout*> layouts{&layout_};
        for (const auto& w : others_) layouts.push_back(&w->layout());
        std::vector<panel_file::Warning> warnings = live::panel_warnings(file_, layouts);
        warnings.insert(warnings.end(), left_out.begin(), left_out.end());
        panel_file::sort_by_line(warnings);
        for (const panel_file::Warning& warning : warnings) errors << warning.text << '\n';
        bool any_gauge = std::any_of(layouts.begin(), layouts.end(), [](auto* l) { return !l->gauges.empty(); });
        if (!any_gauge) no_gauge_loaded(options);
        left_out_ = left_out_notice(warnings, layout_.path);
        if (!options.record_file.empty()) {
            recorder_.emplace(layout_.gauges, options.panel_file);
            live_.set_observer(&*recorder_);
            pointer_.set_observer(&*recorder_);
        }
        if (options.reload) {
            std::string error;
            auto watcher = platform::watch_folder(options.gauges_dir, error);
            if (watcher) changes_.emplace(std::move(watcher));
            else errors << options.gauges_dir << ": cannot watch for rebuilt modules: " << error << '\n';
        }
    }

    // With reloading on, every module is bound from a private copy, so that
    // a build can replace the files in the gauges folder. A panel of one
    // window none of whose gauges loads is refused before any window opens
    // (one of several windows is checked once all are loaded).
    live::PanelLayout load_layout(const ViewOptions& options) {
        if (options.reload) panel_.set_binder([this](const std::string& path) { return reloader_.bind_copy(path); });
        live::PanelLayout layout = live::load_panel_layout(panel_, file_, options.gauges_dir, main_window(file_));
        if (layout.gauges.empty() && file_.windows.size() == 1) no_gauge_loaded(options);
        return layout;
    }

    void run() {
        try {
            loop();
        } catch (const core::GaugeFault& fault) {
            // Keep what the session has made before reporting it.
            if (!options_.dump_file.empty()) dump_state();
            if (recorder_) recorder_->finish_after_fault(options_.record_file, fault.what());
            throw;
        }
        if (!options_.dump_file.empty()) dump_state();
        if (recorder_) recorder_->finish(options_.record_file, layout_.gauges);
    }

private:
    // What is due now: the frame, a held button's repeat, a rebuilt module's reload.
    void tick() {
        auto now = static_cast<double>(system_->milliseconds());
        if (now >= next_frame_) {
            frame();
            next_frame_ += kFrameMs;
            if (now > next_frame_ + 4 * kFrameMs) next_frame_ = now + kFrameMs; // fell far behind: no catch-up burst
        }
        pointer_.tick(system_->milliseconds());
        if (changes_)
            for (const std::string& name : changes_->settled(static_cast<live::Milliseconds>(system_->milliseconds())))
                reload(name);
    }

    void loop() {
        next_frame_ = static_cast<double>(system_->milliseconds());
        // While the window is dragged or resized on Windows, the system's loop runs instead of this one.
        system_->set_modal_tick([this] { tick(); }, static_cast<int32_t>(kFrameMs / 2));
        while (!quit_) {
            tick();
            double wake = next_frame_;
            if (auto repeat = pointer_.next_repeat()) wake = std::min(wake, static_cast<double>(*repeat));
            // Rounded up: the clock counts whole milliseconds, and a wait cut
            // short of a frame's fraction of one would spin until it passed.
            int timeout =
                static_cast<int>(std::max(0.0, std::ceil(wake - static_cast<double>(system_->milliseconds()))));
            platform::Event event;
            if (system_->wait_event(event, timeout)) {
                handle(event);
                while (!quit_ && system_->wait_event(event, 0)) handle(event);
            }
        }
    }

    static std::string window_title(const live::PanelLayout& layout) {
        if (!layout.title.empty()) return layout.title;
        panel_file::Window section;
        section.number = layout.window;
        return section.section();
    }

    // Every other panel window of the file, in the one live panel; the visible
    // ones in desktop windows of their own. Returns a warning for each window
    // that cannot be shown.
    std::vector<panel_file::Warning> open_other_windows() {
        std::vector<panel_file::Warning> left_out;
        std::vector<const panel_file::Window*> visible = file_.visible_windows();
        auto is_visible = [&](int number) {
            return std::any_of(visible.begin(), visible.end(), [&](auto* w) { return w->number == number; });
        };
        main_shown_ = is_visible(layout_.window);
        for (const panel_file::Window& w : file_.windows) {
            if (w.number == layout_.window) continue;
            try {
                others_.push_back(std::make_unique<PanelWindow>(panel_, file_, options_.gauges_dir, w.number, fonts_));
            } catch (const core::HostError& e) {
                left_out.push_back({w.line, std::string(e.what()) + " (left out)"});
                continue;
            }
            if (is_visible(w.number)) others_.back()->show(*system_, options_.scale);
        }
        return left_out;
    }

    // Shift+1 .. Shift+9: panel window 00 .. 08 shown or hidden. The main
    // desktop window stays for the strip while its panel is hidden.
    void toggle_window(int number) {
        if (number == layout_.window) {
            main_shown_ = !main_shown_;
            if (!main_shown_) pointer_.release();
            present();
        }
        for (auto& w : others_) {
            if (w->layout().window != number) continue;
            if (w->shown()) {
                if (pressed_other_ == w.get()) pressed_other_ = nullptr;
                w->hide();
            } else {
                w->show(*system_, options_.scale);
                w->present();
            }
        }
    }

    PanelWindow* other_window(platform::WindowId id) {
        for (auto& w : others_)
            if (w->owns(id)) return w.get();
        return nullptr;
    }

    // An event for another panel window's desktop window.
    void handle_other(PanelWindow& w, const platform::Event& event) {
        switch (event.type) {
        case platform::Event::close: toggle_window(w.layout().window); break; // closing a panel window hides it
        case platform::Event::button_down:
            if (w.inside(event.x, event.y)) {
                w.desktop().capture_pointer(true);
                pressed_other_ = &w;
                live_.hand_down();
                w.press(event.x, event.y, static_cast<live::Milliseconds>(system_->milliseconds()));
            }
            break;
        case platform::Event::motion: {
            if (event.left_held && pressed_other_ == &w) w.move(event.x, event.y);
            live::PointerHover hover = w.hover(event.x, event.y);
            w.desktop().set_cursor(area_cursor(hover.area.cursor));
            show_hover(hover);
            break;
        }
        case platform::Event::button_up:
            if (pressed_other_ == &w) {
                w.pointer().release();
                live_.hand_up();
                w.desktop().capture_pointer(false);
                pressed_other_ = nullptr;
            }
            break;
        case platform::Event::wheel_up:
        case platform::Event::wheel_down:
            if (w.inside(event.x, event.y)) w.wheel(event.x, event.y, event.type == platform::Event::wheel_up ? 1 : -1);
            break;
        case platform::Event::pointer_leave: show_hover({}); break;
        case platform::Event::resize:
        case platform::Event::expose: w.present(); break;
        case platform::Event::key_down: key(event.key); break;
        case platform::Event::text_input: typed(event.text); break;
        default: break;
        }
    }

    void make_painter() {
        painter_ = std::make_unique<render::PanelPainter>(fonts_, layout_.background);
        live::add_layout(*painter_, layout_);
    }

    void frame() {
        live_.frame();
        if (variables_.shown()) variables_.set_lines(live::variable_lines(live_, layout_.gauges));
        render::Lighting lighting = night_ ? render::Lighting::night : render::Lighting::day;
        if (main_shown_) {
            painter_->paint(panel_canvas_, lighting);
            present(painter_->changed());
        } else {
            present();
        }
        for (auto& w : others_)
            if (w->shown()) w->frame(lighting);
    }

    // Every gauge bound from the module file `name` of the gauges folder, afresh.
    void reload(const std::string& name) {
        std::vector<std::string> paths;
        std::vector<live::PlacedGauge> placed = layout_.gauges;
        for (auto& w : others_) placed.insert(placed.end(), w->layout().gauges.begin(), w->layout().gauges.end());
        for (const live::PlacedGauge& g : placed) {
            const std::string& path = g.gauge->module().path();
            if (platform::file_name(platform::file_path(path).filename()) == name &&
                std::find(paths.begin(), paths.end(), path) == paths.end())
                paths.push_back(path);
        }
        for (const std::string& path : paths) {
            try {
                for (const live::GaugeReloader::Replaced& r : reloader_.reload(panel_, path)) {
                    for (live::PlacedGauge& g : layout_.gauges)
                        if (g.gauge == r.old_gauge) g.gauge = r.new_gauge;
                    pointer_.replace(*r.old_gauge, *r.new_gauge);
                    for (auto& w : others_) w->replace(*r.old_gauge, *r.new_gauge);
                    if (recorder_) recorder_->reloaded(*r.old_gauge, *r.new_gauge);
                }
                notice_ = "reloaded " + name;
            } catch (const core::HostError& e) {
                notice_ = std::string("reload failed, the old gauge runs on: ") + e.what();
            }
            // Nothing may keep the gauges that are gone.
            make_painter();
            hover_gauge_ = nullptr;
            if (variables_.shown()) variables_.set_lines(live::variable_lines(live_, layout_.gauges));
        }
    }

    int32_t side_width() const { return variables_.shown() ? VariablePanel::kWidth : 0; }

    // Shows what changed in the window's picture since it was last shown:
    // the panel's `panel_changes` scaled to its fit, the strip's lines whose
    // text changed, the variable panel's rows that changed when it is shown;
    // nothing at all when nothing did.
    void present(const render::Damage& panel_changes) {
        platform::WindowSize size = window_->size();
        StripLayout strip = strip_layout(size, strip_shown_);
        strip_height_ = strip.height;
        fit_ = main_shown_ ? ViewFit::fit(layout_.size, {size.width - side_width(), size.height - strip_height_})
                           : ViewFit{.scale = 1.0, .x = 0, .y = 0, .width = 0, .height = 0};
        bool whole = picture_.update(size, fit_, panel_canvas_, panel_changes, strip, status());
        if (variables_.shown() && size.width > side_width() && size.height > strip_height_) {
            render::PixelBox side{size.width - side_width(), 0, side_width(), size.height - strip_height_};
            render::PixelTarget target = picture_.target(side);
            render::PixelBox rows = variables_.draw_changes(target, side.height, hover_gauge_, whole);
            if (!rows.empty()) picture_.mark_changed({side.x + rows.x, side.y + rows.y, rows.width, rows.height});
        }
        auto changed = picture_.changed();
        if (changed.empty()) return;
        window_->present(picture_.pixels(), size, picture_.stride(), changed);
        if (!first_shown_) first_shown_ = std::chrono::system_clock::now();
    }

    // Input that changes only the variable panel or the strip.
    void present() { present(render::Damage{}); }

    std::string held() const {
        std::string text;
        for (auto [id, value] : live_.held_variables())
            text += (text.empty() ? "" : ", ") + core::hex(id) + " " + core::format_float(value);
        return text;
    }

    // The strip's text now, updated in place: the event lines are described
    // again only when the readout took a new event and the modes line only
    // when what it shows changed, so that a frame in which nothing happens
    // builds next to nothing.
    const StatusText& status() {
        status_.hover.clear();
        for (const std::string* part : {&left_out_, &hover_, &notice_})
            if (!part->empty()) status_.hover += (status_.hover.empty() ? "" : "   |   ") + *part;
        const sim::FlightPath& path = live_.model().flight_path();
        ModesShown modes{night_,
                         panel_.failures().is_active(1),
                         panel_.failures().is_active(2),
                         live_.paused(),
                         std::lround(path.altitude_ft),
                         std::lround(path.ias_kt),
                         std::lround(path.vertical_speed_fpm),
                         live_.held_variables().empty() ? std::string() : held()};
        if (!modes_shown_ || !(modes == *modes_shown_)) {
            char line[512];
            std::string tools = std::string(modes.paused ? "PAUSED   " : "") +
                                (modes.held.empty() ? "" : "held: " + modes.held + "   ");
            std::snprintf(line, sizeof line,
                          "%s%s   failures: %s   aircraft %ld ft %ld kt %+ld fpm   keys: F1-F4 throttles, Z AP, N "
                          "night, 1 2 failure keys, T strip, V variables, P pause, Space one frame, Shift+1..9 windows, F11 picture, F12 dump state, Esc "
                          "quit",
                          tools.c_str(), night_ ? "night" : "day", failures().c_str(), modes.altitude, modes.speed,
                          modes.climb);
            status_.modes = line;
            modes_shown_ = std::move(modes);
        }
        if (live_.readout().total() != described_events_) {
            described_events_ = live_.readout().total();
            const auto& entries = live_.readout().entries();
            status_.events.clear();
            for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry)
                status_.events.push_back(live::describe(*entry));
        }
        return status_;
    }

    std::string failures() {
        std::string keys;
        for (int32_t key : kFailureKeys)
            if (panel_.failures().is_active(key)) {
                if (!keys.empty()) keys += ' ';
                keys += std::to_string(key);
            }
        return keys.empty() ? "none" : keys;
    }

    bool inside_panel(int32_t x, int32_t y) const {
        return x >= fit_.x && y >= fit_.y && x < fit_.x + fit_.width && y < fit_.y + fit_.height;
    }

    bool inside_variables(int32_t x, int32_t y) const {
        platform::WindowSize size = window_->size();
        return variables_.shown() && x >= size.width - side_width() && y < size.height - strip_height_;
    }

    void update_hover(int32_t x, int32_t y) {
        live::PointerHover hover;
        if (inside_panel(x, y)) {
            PanelPoint p = fit_.to_panel(x, y);
            hover = pointer_.hover(p.x, p.y);
        }
        window_->set_cursor(area_cursor(hover.area.cursor));
        show_hover(hover);
    }

    // The strip's line for the gauge and area under the pointer, in any window.
    void show_hover(const live::PointerHover& hover) {
        hover_gauge_ = hover.gauge;
        hover_ = live::hover_text(hover);
        if (hover.gauge != nullptr) left_out_.clear(); // seen: the pointer is on the panel
    }

    void handle(const platform::Event& event) {
        if (PanelWindow* other = other_window(event.window)) {
            handle_other(*other, event);
            return;
        }
        if (event.window != window_->id() && event.window != platform::kEveryWindow) return;
        switch (event.type) {
        case platform::Event::close: quit_ = true; break;
        case platform::Event::button_down:
            if (inside_variables(event.x, event.y)) {
                variables_.select_row(event.y);
                present();
            } else if (inside_panel(event.x, event.y)) {
                PanelPoint p = fit_.to_panel(event.x, event.y);
                window_->capture_pointer(true); // a lever drag goes on past the window's edge
                live_.hand_down();
                pointer_.press(p.x, p.y, static_cast<live::Milliseconds>(system_->milliseconds()));
            }
            break;
        case platform::Event::motion:
            if (event.left_held) {
                PanelPoint p = fit_.to_panel(event.x, event.y);
                pointer_.move(p.x, p.y);
            }
            update_hover(event.x, event.y);
            break;
        case platform::Event::button_up:
            pointer_.release();
            live_.hand_up();
            window_->capture_pointer(false);
            break;
        case platform::Event::wheel_up:
        case platform::Event::wheel_down:
            if (inside_panel(event.x, event.y)) {
                PanelPoint p = fit_.to_panel(event.x, event.y);
                pointer_.wheel(p.x, p.y, event.type == platform::Event::wheel_up ? 1 : -1);
            }
            break;
        case platform::Event::pointer_leave: update_hover(-1, -1); break;
        case platform::Event::resize:
        case platform::Event::expose:
            picture_.show_whole();
            present();
            break;
        case platform::Event::key_down: key(event.key); break;
        case platform::Event::text_input: typed(event.text); break;
        default: break;
        }
    }

    // A held key repeats only where that means more of the same: moving
    // through the lines, erasing and nudging.
    void key(const platform::Key& key) {
        if (key.name == platform::Key::digit && key.shift && key.character >= '1') {
            if (!key.repeat) toggle_window(key.character - '1');
            return;
        }
        if (variables_.shown() && variable_key(key)) {
            present();
            return;
        }
        for (const core::KeyEvent& sent : simulator_key_events(key, lever(0), lever(1))) live_.send_pilot_key_event(sent);
        if (key.repeat) return;
        if (key.name == platform::Key::escape || is_letter(key, 'q')) quit_ = true;
        if (is_letter(key, 'v')) toggle_variables();
        if (is_letter(key, 'p')) live_.set_paused(!live_.paused());
        if (key.name == platform::Key::space && live_.paused()) live_.step_once();
        if (key.name == platform::Key::function && key.number == 11) take_shot();
        if (is_letter(key, 'n')) {
            night_ = !night_;
            picture_.show_whole();
        }
        if (is_letter(key, 't')) {
            strip_shown_ = !strip_shown_;
            present();
        }
        if (key.name == platform::Key::function && key.number == 12 && !options_.dump_file.empty()) {
            // A failed write is shown and the session goes on: only Esc and Q end it.
            try {
                dump_state();
            } catch (const core::HostError& e) {
                notice_ = std::string("F12: ") + e.what();
            }
        }
        bool digit = key.name == platform::Key::digit || key.name == platform::Key::keypad_digit;
        for (int32_t failure : kFailureKeys)
            if (digit && key.character == '0' + failure)
                panel_.failures().set(failure, !panel_.failures().is_active(failure));
    }

    double lever(int engine) const {
        return live_.model().value(sim::var::throttle_lever_1 + engine * sim::var::engine_stride);
    }

    // The variable panel's keys; false for a key it leaves to the viewer. The
    // characters of a value come as typed text (typed()).
    bool variable_key(const platform::Key& key) {
        using K = platform::Key;
        const live::VariableLine* line = variables_.selected();
        bool number_key = key.name == K::digit || key.name == K::keypad_digit || key.name == K::plus || key.name == K::minus || is_letter(key, 'e');
        if (variables_.editing()) {
            if (key.name == K::backspace) variables_.erase();
            else if (key.name == K::escape) variables_.leave_entry();
            else if (key.name == K::enter && !key.repeat) set_typed_value();
            else return number_key;
            return true;
        }
        if (key.name == K::up || key.name == K::down) variables_.move_selection(key.name == K::up ? -1 : +1);
        else if (line && key.name == K::plus) live::nudge_variable(live_, line->id, +1);
        else if (line && key.name == K::minus) live::nudge_variable(live_, line->id, -1);
        else if (key.repeat) return false;
        else if (line && key.name == K::enter) variables_.start_entry();
        else if (line && is_letter(key, 'h')) hold(line->id);
        else return key.name == K::digit || key.name == K::keypad_digit; // digits type a value while the panel is shown
        variables_.set_lines(live::variable_lines(live_, layout_.gauges));
        return true;
    }

    // Typed characters: a digit or a point opens an entry for the selected line.
    void typed(const char* text) {
        if (!variables_.shown() || variables_.selected() == nullptr) return;
        for (const char* c = text; *c != '\0'; ++c) {
            if (!is_number_character(*c)) continue;
            bool opens = (*c >= '0' && *c <= '9') || *c == '.';
            if (variables_.editing() || opens) variables_.type(*c);
        }
        present();
    }

    void set_typed_value() {
        const live::VariableLine* line = variables_.selected();
        std::string typed = variables_.entry();
        std::optional<double> value = variables_.take_entry();
        if (line == nullptr) return;
        if (!value) {
            notice_ = "not a number: " + typed;
            return;
        }
        live_.set_variable(line->id, *value);
        notice_ = core::hex(line->id) + " set to " + core::format_float(*value);
        variables_.set_lines(live::variable_lines(live_, layout_.gauges));
    }

    void hold(int32_t id) {
        if (live_.held(id)) live_.let_go(id);
        else live_.hold(id);
    }

    void toggle_variables() {
        variables_.toggle();
        if (variables_.shown()) variables_.set_lines(live::variable_lines(live_, layout_.gauges));
        platform::WindowSize size = window_->size();
        window_->resize({size.width + (variables_.shown() ? 1 : -1) * VariablePanel::kWidth, size.height});
        present();
    }

    // The panel as shown in the window, at its size there.
    void take_shot() {
        if (!picture_.drawn() || fit_.width <= 0 || fit_.height <= 0) return;
        std::string path = shot_path(options_.shots_dir, std::time(nullptr));
        std::string error;
        if (platform::write_png(path, picture_.canvas().row(fit_.y) + fit_.x, fit_.width, fit_.height,
                                picture_.stride(), error))
            notice_ = "F11: wrote " + path;
        else
            notice_ = "F11: cannot write " + path + ": " + error;
    }

    // The window's picture as a whole paint from nothing would make it now,
    // by a painter and a picture of their own: what the window should show,
    // whatever the frames before drew and presented.
    void write_fresh_picture(const std::string& path) {
        platform::WindowSize size = window_->size();
        if (size.width <= 0 || size.height <= 0) return;
        render::PanelPainter painter(fonts_, layout_.background);
        live::add_layout(painter, layout_);
        render::Canvas panel(layout_.size);
        painter.paint(panel, night_ ? render::Lighting::night : render::Lighting::day);
        WindowPicture picture(fonts_);
        StripLayout strip = strip_layout(size, strip_shown_);
        picture.update(size, fit_, panel, painter.changed(), strip, status());
        if (variables_.shown() && size.width > side_width() && size.height > strip.height) {
            render::PixelTarget target =
                picture.target({size.width - side_width(), 0, side_width(), size.height - strip.height});
            variables_.draw(target, size.height - strip.height, hover_gauge_);
        }
        picture.canvas().write_png(path);
    }

    // The picture first, so that a reader who waits for the state finds both.
    // The processor time written is what the session has used outside these
    // dumps (a whole paint and a PNG each, tens of milliseconds), so that a
    // benchmark reading it twice measures the live panel, not its own readings.
    void dump_state() {
        double dump_started = platform::process_cpu_seconds();
        auto dump_clock = std::chrono::system_clock::now();
        struct Tally { // also when the dump fails
            double started;
            double& total;
            ~Tally() { total += platform::process_cpu_seconds() - started; }
        } tally{dump_started, dumping_cpu_};
        write_fresh_picture(options_.dump_file + ".png");
        live::replace_file(options_.dump_file, [&](std::ostream& out) {
            platform::WindowSize size = window_->size();
            out << "window " << size.width << ' ' << size.height << '\n';
            out << "fit " << fit_.scale << ' ' << fit_.x << ' ' << fit_.y << ' ' << fit_.width << ' ' << fit_.height
                << '\n';
            // Each panel window: NN, shown or hidden, its fit in its desktop window, its title.
            auto window_line = [&](int number, bool shown, const ViewFit& f, const std::string& title) {
                out << "panel_window " << number << ' ' << (shown ? "shown" : "hidden") << ' ' << f.scale << ' '
                    << f.x << ' ' << f.y << ' ' << f.width << ' ' << f.height << ' ' << title << '\n';
            };
            window_line(layout_.window, main_shown_, fit_, window_title(layout_));
            for (auto& w : others_) window_line(w->layout().window, w->shown(), w->fit(), w->title());
            out << "strip " << strip_height_ << '\n';
            out << "night " << (night_ ? 1 : 0) << '\n';
            out << "failures " << failures() << '\n';
            // What the viewer costs: its processor time outside the dumps, the
            // wall clock when this dump began and the time the first frame was shown, in seconds
            // (the clock's from the epoch, as `date +%s.%N` gives them).
            auto seconds = [](std::chrono::system_clock::time_point t) {
                return std::chrono::duration<double>(t.time_since_epoch()).count();
            };
            out << std::fixed << std::setprecision(6) << "cpu " << dump_started - dumping_cpu_ << '\n';
            out << "clock " << seconds(dump_clock) << '\n';
            out << "first_frame " << (first_shown_ ? seconds(*first_shown_) : 0.0) << '\n';
            out << std::defaultfloat;
            out << "paused " << (live_.paused() ? 1 : 0) << " model_frames " << live_.model_frames() << '\n';
            for (auto [id, value] : live_.held_variables()) out << "held " << core::hex(id) << ' ' << value << '\n';
            const live::VariableLine* line = variables_.selected();
            out << "variables " << (variables_.shown() ? 1 : 0) << " selected " << (line ? core::hex(line->id) : "none")
                << '\n';
            out << "notice " << notice_ << '\n';
            live::write_state(out, live_, layout_.gauges);
            for (auto& w : others_) live::write_state(out, live_, w->layout().gauges);
        });
    }

    const ViewOptions& options_;
    live::GaugeReloader reloader_; // its copies' folder goes after the modules loaded from it
    core::Panel panel_;
    panel_file::PanelFile file_;
    live::PanelLayout layout_; // of the main window
    live::LivePanel live_;
    live::PanelPointer pointer_;
    std::optional<live::SessionRecorder> recorder_;
    std::optional<live::ModuleChanges> changes_;
    platform::TextEngine fonts_;
    std::unique_ptr<render::PanelPainter> painter_;
    render::Canvas panel_canvas_;
    WindowPicture picture_;
    VariablePanel variables_;
    std::unique_ptr<platform::WindowSystem> system_;
    std::unique_ptr<platform::Window> window_; // closed before the system
    std::vector<std::unique_ptr<PanelWindow>> others_; // the file's other windows; closed before the system
    bool main_shown_ = true;
    PanelWindow* pressed_other_ = nullptr; // where a held button went down, if not in the main window
    ViewFit fit_;
    std::optional<std::chrono::system_clock::time_point> first_shown_;
    double dumping_cpu_ = 0; // processor seconds the state dumps have taken
    bool night_ = false;
    bool quit_ = false;
    double next_frame_ = 0; // the clock's milliseconds when the next frame is due
    std::string hover_;
    const core::Gauge* hover_gauge_ = nullptr;
    std::string notice_;
    std::string left_out_; // the gauges left out, until the pointer first comes onto the panel
    bool strip_shown_ = true;
    int32_t strip_height_ = 0; // as last presented
    StatusText status_;
    uint64_t described_events_ = 0; // the readout's total when status_.events was made
    // What the strip's second line shows, so it is written again only when that changes.
    struct ModesShown {
        bool night = false, failure_1 = false, failure_2 = false, paused = false;
        long altitude = 0, speed = 0, climb = 0;
        std::string held;
        bool operator==(const ModesShown&) const = default;
    };
    std::optional<ModesShown> modes_shown_;
};

} // namespace

int run_view(const ViewOptions& options, std::ostream& errors) {
    try {
        PanelView view(options, errors);
        view.run();
        return 0;
    } catch (const core::GaugeFault& e) {
        errors << "panelhost view: " << e.what() << '\n';
    } catch (const core::HostError& e) {
        errors << e.what() << '\n';
    } catch (const std::runtime_error& e) {
        errors << "panelhost view: " << e.what() << '\n';
    }
    return 1;
}

} // namespace viewer
