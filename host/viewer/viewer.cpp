#include "viewer/viewer.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <stdexcept>

#include "core/host_error.h"
#include "live/help_texts.h"
#include "live/live_panel.h"
#include "live/panel_layout.h"
#include "live/panel_pointer.h"
#include "live/replace_file.h"
#include "live/state_dump.h"
#include "render/canvas.h"
#include "render/font_library.h"
#include "render/panel_painter.h"
#include "viewer/area_cursors.h"
#include "viewer/sdl_window.h"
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
          fonts_(render::default_font_rules(), errors),
          painter_(fonts_, layout_.background),
          panel_canvas_(layout_.size),
          window_("panelhost view - " + options.panel_file,
                  {static_cast<int32_t>(layout_.size.width * options.scale),
                   static_cast<int32_t>(layout_.size.height * options.scale) + kStatusHeight}) {
        for (const std::string& warning : layout_.warnings) errors << warning << '\n';
        for (const live::PlacedGauge& g : layout_.gauges) painter_.add(*g.gauge, g.x, g.y);
    }

    void run() {
        double next_frame = static_cast<double>(SDL_GetTicks64());
        while (!quit_) {
            auto now = static_cast<double>(SDL_GetTicks64());
            if (now >= next_frame) {
                frame();
                next_frame += kFrameMs;
                if (now > next_frame + 4 * kFrameMs) next_frame = now + kFrameMs; // fell far behind: no catch-up burst
            }
            pointer_.tick(SDL_GetTicks64());
            double wake = next_frame;
            if (auto repeat = pointer_.next_repeat()) wake = std::min(wake, static_cast<double>(*repeat));
            int timeout = static_cast<int>(std::max(0.0, wake - static_cast<double>(SDL_GetTicks64())));
            SDL_Event event;
            if (SDL_WaitEventTimeout(&event, timeout)) {
                handle(event);
                while (!quit_ && SDL_PollEvent(&event)) handle(event);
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
        panel::Size size = window_.size();
        if (size.width <= 0 || size.height <= 0) return;
        if (!window_canvas_ || !(window_canvas_->size() == size)) window_canvas_ = std::make_unique<render::Canvas>(size);
        fit_ = ViewFit::fit(layout_.size, {size.width, size.height - kStatusHeight});
        window_canvas_->fill(kWindowBackground);
        cairo_t* cr = window_canvas_->context();
        if (fit_.width > 0) {
            cairo_save(cr);
            cairo_translate(cr, fit_.x, fit_.y);
            cairo_scale(cr, fit_.scale, fit_.scale);
            cairo_set_source_surface(cr, panel_canvas_.surface(), 0, 0);
            // Whole multiples keep the art's pixels square and sharp.
            bool whole = fit_.scale == static_cast<int>(fit_.scale);
            cairo_pattern_set_filter(cairo_get_source(cr), whole ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_GOOD);
            cairo_rectangle(cr, 0, 0, layout_.size.width, layout_.size.height);
            cairo_fill(cr);
            cairo_restore(cr);
        }
        cairo_save(cr);
        cairo_translate(cr, 0, size.height - kStatusHeight);
        draw_status(cr, size.width, status());
        cairo_restore(cr);
        const auto* pixels = reinterpret_cast<const unsigned char*>(window_canvas_->row(0));
        window_.show(pixels, size, window_canvas_->stride() * 4);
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
            if (panel_.failures().is_active(key)) keys += (keys.empty() ? "" : " ") + std::to_string(key);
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
        cursors_.show(hover.area.cursor);
        hover_.clear();
        if (hover.gauge == nullptr) return;
        hover_ = hover.gauge->name();
        std::string help = live::help_text(hover.area.help_id);
        if (!help.empty()) hover_ += ": " + help;
    }

    void handle(const SDL_Event& event) {
        switch (event.type) {
        case SDL_QUIT: quit_ = true; break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT && inside_panel(event.button.x, event.button.y)) {
                PanelPoint p = fit_.to_panel(event.button.x, event.button.y);
                SDL_CaptureMouse(SDL_TRUE); // a lever drag goes on past the window's edge
                live_.hand_down();
                pointer_.press(p.x, p.y, static_cast<live::Milliseconds>(SDL_GetTicks64()));
            }
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.state & SDL_BUTTON_LMASK) {
                PanelPoint p = fit_.to_panel(event.motion.x, event.motion.y);
                pointer_.move(p.x, p.y);
            }
            update_hover(event.motion.x, event.motion.y);
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) {
                pointer_.release();
                live_.hand_up();
                SDL_CaptureMouse(SDL_FALSE);
            }
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_LEAVE) update_hover(-1, -1);
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || event.window.event == SDL_WINDOWEVENT_EXPOSED)
                present();
            break;
        case SDL_KEYDOWN:
            if (!event.key.repeat) key(event.key.keysym.sym);
            break;
        default: break;
        }
    }

    void key(SDL_Keycode key) {
        if (key == SDLK_ESCAPE || key == SDLK_q) quit_ = true;
        if (key == SDLK_n) night_ = !night_;
        if (key == SDLK_F12 && !options_.dump_file.empty()) dump_state();
        for (int32_t failure : kFailureKeys)
            if (key == SDLK_0 + failure) panel_.failures().set(failure, !panel_.failures().is_active(failure));
    }

    void dump_state() {
        live::replace_file(options_.dump_file, [&](std::ostream& out) {
            panel::Size size = window_.size();
            out << "window " << size.width << ' ' << size.height << '\n';
            out << "fit " << fit_.scale << ' ' << fit_.x << ' ' << fit_.y << ' ' << fit_.width << ' ' << fit_.height
                << '\n';
            out << "night " << (night_ ? 1 : 0) << '\n';
            out << "failures " << failures() << '\n';
            live::write_state(out, live_, layout_.gauges);
        });
    }

    const ViewOptions& options_;
    panel::Panel panel_;
    live::PanelLayout layout_;
    live::LivePanel live_;
    live::PanelPointer pointer_;
    render::FontLibrary fonts_;
    render::PanelPainter painter_;
    render::Canvas panel_canvas_;
    SdlWindow window_;
    AreaCursors cursors_;
    std::unique_ptr<render::Canvas> window_canvas_;
    ViewFit fit_;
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
