// The window's picture, kept from one frame to the next in the pixels the
// window lends (platform/window.h), which it is shown from: the panel scaled
// to its fit above the strip, the strip under it, the window's background
// around them. Each update draws again only what changed (the window pixels
// that read a changed panel box, the strip's lines whose text changed) and says
// which rectangles those were, so the window is shown only those; a frame in
// which nothing changed changes nothing. Pixels not kept from the last update,
// a new size, fit or strip layout, or show_whole(), draw and show it whole.
#pragma once

#include <span>
#include <vector>

#include "platform/rect.h"
#include "platform/text.h"
#include "platform/window.h"
#include "render/canvas.h"
#include "render/damage.h"
#include "viewer/panel_scaler.h"
#include "viewer/status_strip.h"
#include "viewer/view_fit.h"

namespace viewer {

// What a window shows around the panel where the panel's proportions are not the window's.
constexpr render::Rgb kWindowBackground = 0x161618;

class WindowPicture {
public:
    explicit WindowPicture(platform::TextEngine& fonts) : strip_(fonts) {}

    // The next update draws everything (the window was exposed, the lighting switched).
    void show_whole() { whole_ = true; }
    // Lets go of the window's pixels (the window closes, or lent none): no
    // picture until the next update, which draws it whole.
    void let_go() {
        window_ = {};
        whole_ = true;
    }

    // Brings the picture in `window` (the window's pixels, or a canvas's for
    // a picture off the screen) up to date, the panel shown at `fit` and the
    // strip laid out as `strip` at the bottom: `panel_changes` are the panel's
    // boxes changed since the last update. What changed is kept for
    // changed(). True when it drew the picture whole, so that what the viewer
    // draws beside the panel is to be drawn whole again too; false, drawing
    // nothing, when the window lent no pixels.
    bool update(const platform::WindowPixels& window, const ViewFit& fit, const render::Canvas& panel,
                const render::Damage& panel_changes, const StripLayout& strip, const StatusText& status);
    // For what the viewer draws beside the panel itself (window pixels), after
    // update(); mark_changed() tells that it did.
    render::PixelTarget target(const render::PixelBox& box) {
        return {window_.pixels, window_.stride, size(), box.x, box.y, {box.width, box.height}};
    }
    void mark_changed(const render::PixelBox& box) { changed_.add(box); }
    // The rectangles of the picture changed by the last update and since;
    // empty when nothing changed.
    std::span<const platform::Rect> changed();

    // The picture as the last update left it, in the pixels it was given
    // (valid while they are); drawn() false before the first.
    bool drawn() const { return window_.pixels != nullptr; }
    const uint32_t* pixels() const { return window_.pixels; }
    int32_t stride() const { return window_.stride; }

private:
    core::Size size() const { return {window_.size.width, window_.size.height}; }
    void draw_strip(const StatusText& status);

    platform::WindowPixels window_;
    PanelScaler scaler_;
    StatusStrip strip_;
    ViewFit fit_;
    StripLayout strip_layout_;
    bool whole_ = true;
    render::Damage changed_;             // window pixels
    std::vector<platform::Rect> rects_; // the same, kept so an update allocates nothing
};

// A canvas's pixels lent as a window's, for a picture drawn off the screen.
platform::WindowPixels canvas_pixels(render::Canvas& canvas);

} // namespace viewer
