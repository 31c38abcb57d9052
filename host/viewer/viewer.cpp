#include "viewer/viewer.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iomanip>
#include <memory>
#include <optional>
#include <stdexcept>

#include "core/host_error.h"
#include "live/help_texts.h"
#include "live/live_panel.h"
#include "live/layout_painter.h"
#include "live/panel_layout.h"
#include "live/panel_pointer.h"
#include "live/replace_file.h"
#include "live/state_dump.h"
#include "platform/process_clock.h"
#include "platform/text.h"
#include "platform/window.h"
#include "render/canvas.h"
#include "render/panel_painter.h"
#include "viewer/area_cursors.h"
#include "viewer/panel_scaler.h"
#include "viewer/status_strip.h"
#include "viewer/view_fit.h"

namespace viewer {
namespace {

constexpr double kFrameMs = 1000.0 / panel::kUpdatesPerSecond;
constexpr int32_t kFailureKeys[] = {1, 2};
constexpr render::Rgb kWindowBackground = 0x161618;

class PanelView {
public:
    PanelView(const ViewOptions& options, std::ostream& errors)
        : options_(options),
          layout_(live::load_panel_layout(panel_, options.panel_file, options.gauges_dir)),
          live_(panel_, kStatusEventLines),
          pointer_(layout_.gauges),
          fonts_(platform::default_font_folder(), errors),
          painter_(fonts_, layout_.background),
          panel_canvas_(layout_.size),
          strip_(fonts_),
          system_(platform::open_window_system()),
          window_(system_->open_window("panelhost view - " + options.panel_file,
                                       {static_cast<int32_t>(layout_.size.width * options.scale),
                                        static_cast<int32_t>(layout_.size.height * options.scale) + kStatusHeight})) {
        for (const std::string& warning : layout_.warnings) errors << warning << '\n';
        live::add_layout(painter_, layout_);
    }

    void run() {
        double next_frame = static_cast<double>(system_->milliseconds());
        while (!quit_) {
            auto now = static_cast<double>(system_->milliseconds());
            if (now >= next_frame) {
                frame();
                next_frame += kFrameMs;
                if (now > next_frame + 4 * kFrameMs) next_frame = now + kFrameMs; // fell far behind: no catch-up burst
            }
            pointer_.tick(system_->milliseconds());
            double wake = next_frame;
            if (auto repeat = pointer_.next_repeat()) wake = std::min(wake, static_cast<double>(*repeat));
            int timeout = static_cast<int>(std::max(0.0, wake - static_cast<double>(system_->milliseconds())));
            platform::Event event;
            if (system_->wait_event(event, timeout)) {
                handle(event);
                while (!quit_ && system_->wait_event(event, 0)) handle(event);
            }
        }
        if (!options_.dump_file.empty()) dump_state();
    }

private:
    void frame() {
        live_.frame();
        painter_.paint(panel_canvas_, night_ ? render::Lighting::night : render::Lighting::day);
        present();
    }

    // The window's picture: the panel scaled to fit above the strip, the strip under it.
    void present() {
        platform::WindowSize size = window_->size();
        if (size.width <= 0 || size.height <= 0) return;
        panel::Size window{size.width, size.height};
        if (!window_canvas_ || !(window_canvas_->size() == window))
            window_canvas_ = std::make_unique<render::Canvas>(window);
        fit_ = ViewFit::fit(layout_.size, {size.width, size.height - kStatusHeight});
        window_canvas_->fill(kWindowBackground);
        scaler_.draw(panel_canvas_, fit_, *window_canvas_, {0, 0, size.width, size.height});
        render::PixelTarget strip = window_canvas_->target(0, size.height - kStatusHeight, {size.width, kStatusHeight});
        strip_.draw(strip, size.width, status());
        const platform::Rect whole{0, 0, size.width, size.height};
        window_->present(window_canvas_->row(0), size, window_canvas_->stride(), {&whole, 1});
        if (!first_shown_) first_shown_ = std::chrono::system_clock::now();
    }

    StatusText status() {
        StatusText text;
        text.hover = hover_;
        const sim::FlightPath& path = live_.model().flight_path();
        char modes[256];
        std::snprintf(modes, sizeof modes,
                      "%s   failures: %s   aircraft %.0f ft %.0f kt %+.0f fpm   keys: N night, 1 2 failure keys, F12 "
                      "dump state, Esc quit",
                      night_ ? "night" : "day", failures().c_str(), path.altitude_ft, path.ias_kt,
                      path.vertical_speed_fpm);
        text.modes = modes;
        const auto& entries = live_.readout().entries();
        for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) text.events.push_back(live::describe(*entry));
        return text;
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

    void update_hover(int32_t x, int32_t y) {
        live::PointerHover hover;
        if (inside_panel(x, y)) {
            PanelPoint p = fit_.to_panel(x, y);
            hover = pointer_.hover(p.x, p.y);
        }
        window_->set_cursor(area_cursor(hover.area.cursor));
        hover_.clear();
        if (hover.gauge == nullptr) return;
        hover_ = hover.gauge->name();
        std::string help = live::help_text(hover.area.help_id);
        if (!help.empty()) hover_ += ": " + help;
    }

    void handle(const platform::Event& event) {
        if (event.window != window_->id() && event.window != platform::kEveryWindow) return;
        switch (event.type) {
        case platform::Event::close: quit_ = true; break;
        case platform::Event::button_down:
            if (inside_panel(event.x, event.y)) {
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
        case platform::Event::pointer_leave: update_hover(-1, -1); break;
        case platform::Event::resize:
        case platform::Event::expose: present(); break;
        case platform::Event::key_down:
            if (!event.key.repeat) key(event.key);
            break;
        default: break;
        }
    }

    void key(const platform::Key& key) {
        if (key.name == platform::Key::escape || (key.name == platform::Key::letter && key.character == 'q'))
            quit_ = true;
        if (key.name == platform::Key::letter && key.character == 'n') night_ = !night_;
        if (key.name == platform::Key::function && key.number == 12 && !options_.dump_file.empty()) dump_state();
        for (int32_t failure : kFailureKeys)
            if (key.name == platform::Key::digit && key.character == '0' + failure)
                panel_.failures().set(failure, !panel_.failures().is_active(failure));
    }

    void dump_state() {
        live::replace_file(options_.dump_file, [&](std::ostream& out) {
            platform::WindowSize size = window_->size();
            out << "window " << size.width << ' ' << size.height << '\n';
            out << "fit " << fit_.scale << ' ' << fit_.x << ' ' << fit_.y << ' ' << fit_.width << ' ' << fit_.height
                << '\n';
            out << "night " << (night_ ? 1 : 0) << '\n';
            out << "failures " << failures() << '\n';
            // What the viewer costs: its processor time, the wall clock it was
            // read at and the time the first frame was shown, in seconds
            // (the clock's from the epoch, as `date +%s.%N` gives them).
            auto seconds = [](std::chrono::system_clock::time_point t) {
                return std::chrono::duration<double>(t.time_since_epoch()).count();
            };
            out << std::fixed << std::setprecision(6) << "cpu " << platform::process_cpu_seconds() << '\n';
            out << "clock " << seconds(std::chrono::system_clock::now()) << '\n';
            out << "first_frame " << (first_shown_ ? seconds(*first_shown_) : 0.0) << '\n';
            out << std::defaultfloat;
            live::write_state(out, live_, layout_.gauges);
        });
    }

    const ViewOptions& options_;
    panel::Panel panel_;
    live::PanelLayout layout_;
    live::LivePanel live_;
    live::PanelPointer pointer_;
    platform::TextEngine fonts_;
    render::PanelPainter painter_;
    render::Canvas panel_canvas_;
    StatusStrip strip_;
    std::unique_ptr<platform::WindowSystem> system_;
    std::unique_ptr<platform::Window> window_; // closed before the system
    std::unique_ptr<render::Canvas> window_canvas_;
    PanelScaler scaler_;
    ViewFit fit_;
    std::optional<std::chrono::system_clock::time_point> first_shown_;
    bool night_ = false;
    bool quit_ = false;
    std::string hover_;
};

} // namespace

int run_view(const ViewOptions& options, std::ostream& errors) {
    try {
        PanelView view(options, errors);
        view.run();
        return 0;
    } catch (const panel::HostError& e) {
        errors << e.what() << '\n';
    } catch (const std::runtime_error& e) {
        errors << "panelhost view: " << e.what() << '\n';
    }
    return 1;
}

} // namespace viewer
