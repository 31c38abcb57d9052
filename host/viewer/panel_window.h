// A panel window of the panel file as the viewer shows it: its layout in the
// live panel, its painter and canvas, its own pointer, and while shown a
// desktop window of its own with the panel scaled to fit it, shown only where
// it changed (viewer/window_picture.h). Every panel window is one of these;
// the main one (viewer/main_window.h) adds the strip and the variable panel
// around its panel.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "live/panel_layout.h"
#include "live/panel_pointer.h"
#include "platform/text.h"
#include "platform/window.h"
#include "render/canvas.h"
#include "render/panel_painter.h"
#include "viewer/status_strip.h"
#include "viewer/strip_layout.h"
#include "viewer/view_fit.h"
#include "viewer/window_picture.h"

namespace viewer {

// How a desktop window's client area is shared out: the panel at its fit,
// the strip along the bottom, a side panel along the right (empty boxes for
// what the window does not show).
struct WindowArrangement {
    ViewFit fit;
    StripLayout strip;
    render::PixelBox side;
};

// A panel window's [Window Titles] name, else its section.
std::string window_title(const live::PanelLayout& layout);

class PanelWindow {
public:
    PanelWindow(live::PanelLayout layout, platform::TextEngine& fonts);
    virtual ~PanelWindow() = default;
    PanelWindow(const PanelWindow&) = delete;
    PanelWindow& operator=(const PanelWindow&) = delete;

    // Its number NN of [WindowNN].
    int number() const { return layout_.window; }
    const live::PanelLayout& layout() const { return layout_; }
    live::PanelPointer& pointer() { return pointer_; }
    std::string title() const { return window_title(layout_); }

    // Whether its panel is shown. Showing opens its desktop window where the
    // panel file places it on the screen (panel_file/window_placement.h), at
    // its own size unless the file gives one, above its owner's, to be drawn
    // whole at the next present; hiding closes it and lets go of the pointer.
    bool shown() const { return shown_; }
    virtual void show(platform::WindowSystem& system, double scale);
    // The desktop window's size when it opens: the design size times
    // `scale`, and whatever the window shows with its panel.
    virtual platform::WindowSize own_size(double scale) const;
    virtual void hide();
    bool owns(platform::WindowId id) const { return desktop_ && desktop_->id() == id; }
    // The window whose desktop window this one's stays above (the main one).
    void set_owner(const PanelWindow* owner) { owner_ = owner; }
    // Null while it has no desktop window.
    platform::Window* desktop() const { return desktop_.get(); }

    // Paints the panel and shows what changed in the desktop window.
    void frame(render::Lighting lighting);
    // Shows the desktop window whole (it was shown, resized or exposed).
    void present_whole();
    // Shows what changed beside the panel's gauges: the panel's fit, the strip, the side panel.
    void present_changes();
    // The next present draws the window's picture whole (the lighting switched).
    void redraw_whole() { picture_.show_whole(); }

    // The client area as last presented, the picture it showed, and when it
    // was first shown.
    const WindowArrangement& arrangement() const { return arrangement_; }
    const ViewFit& fit() const { return arrangement_.fit; }
    const WindowPicture& picture() const { return picture_; }
    std::optional<std::chrono::system_clock::time_point> first_shown() const { return first_shown_; }

    // Pointer events at points of the desktop window.
    bool inside(int32_t x, int32_t y) const;
    void press(int32_t x, int32_t y, live::Milliseconds now);
    void move(int32_t x, int32_t y);
    void wheel(int32_t x, int32_t y, int notches);
    live::PointerHover hover(int32_t x, int32_t y) const;
    // A press beside the panel, taken by what the window shows there; false
    // when it shows nothing there.
    virtual bool click_beside(int32_t /*x*/, int32_t /*y*/) { return false; }

    // A gauge reloaded in place: the new one stands where the old one stood.
    void replace(const core::Gauge& old_gauge, core::Gauge& new_gauge);
    // Gauges of the panel were stopped: each of this window's is drawn as an
    // outline with the line of its failure from the next frame on.
    void gauges_stopped();

    // Writes to `path` (PNG) the window's picture as a whole paint from
    // nothing would make it now, by a painter and a picture of its own: what
    // the window should show, whatever the frames before drew and presented.
    void write_fresh_picture(const std::string& path, render::Lighting lighting);

protected:
    // Opens the desktop window where the panel file places it; `size` (its
    // own size) unless the file gives one. The main window keeps its desktop
    // window while its panel is hidden.
    void open_desktop(platform::WindowSystem& system, const std::string& title, platform::WindowSize size);
    void set_shown(bool shown) { shown_ = shown; }

    // How the client area of `size` is shared out: here the panel fits all of it.
    virtual WindowArrangement arrange(platform::WindowSize size) const;
    // The strip's text, when the arrangement has a strip.
    virtual const StatusText& strip_text();
    // Paints the side panel into its box of `picture`: what changed since the
    // last call, everything when `whole` (the picture was drawn whole), or
    // for a fresh picture (`fresh`) everything without touching what the
    // window keeps of its own picture.
    virtual render::PixelBox draw_side(WindowPicture& picture, const render::PixelBox& side, bool whole,
                                       bool fresh);

private:
    void make_painter();
    void present(const render::Damage& panel_changes);

    platform::TextEngine& fonts_;
    live::PanelLayout layout_;
    live::PanelPointer pointer_;
    std::unique_ptr<render::PanelPainter> painter_;
    render::Canvas canvas_;
    bool shown_ = false;
    const PanelWindow* owner_ = nullptr;
    std::unique_ptr<platform::Window> desktop_; // null while it has none
    WindowPicture picture_;
    WindowArrangement arrangement_;
    std::optional<std::chrono::system_clock::time_point> first_shown_;
};

} // namespace viewer
