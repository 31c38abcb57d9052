// A panel window of the panel file besides the main one, as the viewer shows
// it: its layout in the live panel, its painter and picture, its own pointer,
// and, while shown, a desktop window of its own with the picture scaled to
// fit it, shown only where it changed (viewer/window_picture.h).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "live/panel_layout.h"
#include "live/panel_pointer.h"
#include "platform/text.h"
#include "platform/window.h"
#include "render/canvas.h"
#include "render/panel_painter.h"
#include "viewer/view_fit.h"
#include "viewer/window_picture.h"

namespace viewer {

class PanelWindow {
public:
    PanelWindow(core::Panel& panel, const panel_file::PanelFile& file, const std::string& gauges_dir, int number,
                platform::TextEngine& fonts);

    const live::PanelLayout& layout() const { return layout_; }
    live::PanelPointer& pointer() { return pointer_; }
    const ViewFit& fit() const { return fit_; }
    // Its [Window Titles] name, else its section.
    std::string title() const;

    bool shown() const { return desktop_ != nullptr; }
    // Opens its desktop window at its design size times `scale`, or closes it.
    void show(platform::WindowSystem& system, double scale);
    void hide();
    bool owns(platform::WindowId id) const { return desktop_ && desktop_->id() == id; }
    platform::Window& desktop() { return *desktop_; }

    // Paints the panel and presents what changed in the desktop window.
    void frame(render::Lighting lighting);
    // Presents the whole desktop window (it was shown, resized or exposed).
    void present();

    // Pointer events at points of the desktop window.
    bool inside(int32_t x, int32_t y) const;
    void press(int32_t x, int32_t y, live::Milliseconds now);
    void move(int32_t x, int32_t y);
    void wheel(int32_t x, int32_t y, int notches);
    live::PointerHover hover(int32_t x, int32_t y) const;

    // A gauge reloaded in place: the new one stands where the old one stood.
    void replace(const core::Gauge& old_gauge, core::Gauge& new_gauge);

private:
    void make_painter();
    void present(const render::Damage& changes);

    platform::TextEngine& fonts_;
    live::PanelLayout layout_;
    live::PanelPointer pointer_;
    std::unique_ptr<render::PanelPainter> painter_;
    render::Canvas canvas_;
    std::unique_ptr<platform::Window> desktop_; // null while hidden
    WindowPicture picture_;
    ViewFit fit_;
};

} // namespace viewer
