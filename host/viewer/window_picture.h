// The window's picture, kept from one frame to the next: the panel scaled to
// its fit above the strip, the strip under it, the window's background
// around them. Each update draws again only what changed (the window pixels
// that read a changed panel box, the strip's lines whose text changed) and says
// which rectangles those were, so the window is shown only those; a frame in
// which nothing changed changes nothing. A new size, fit or strip layout, or
// show_whole(), draws and shows it whole.
#pragma once

#include <memory>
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

    // Brings the picture up to date for a window of `size`, the panel shown at
    // `fit` and the strip laid out as `strip` at the bottom: `panel_changes`
    // are the panel's boxes changed since the last update. What changed is
    // kept for changed(). True when it drew the picture whole, so that what
    // the viewer draws beside the panel is to be drawn whole again too.
    bool update(platform::WindowSize size, const ViewFit& fit, const render::Canvas& panel,
                const render::Damage& panel_changes, const StripLayout& strip, const StatusText& status);
    // For what the viewer draws beside the panel itself (window pixels), after
    // update(); mark_changed() tells that it did.
    render::PixelTarget target(const render::PixelBox& box) { return canvas_->target(box.x, box.y, {box.width, box.height}); }
    void mark_changed(const render::PixelBox& box) { changed_.add(box); }
    // The rectangles of the picture changed by the last update and since;
    // empty when nothing changed.
    std::span<const platform::Rect> changed();

    // The picture as the last update left it; drawn() false before the first.
    bool drawn() const { return canvas_ != nullptr; }
    const render::Canvas& canvas() const { return *canvas_; }
    const uint32_t* pixels() const { return canvas_->row(0); }
    int32_t stride() const { return canvas_->stride(); }

private:
    void draw_strip(const StatusText& status);


    std::unique_ptr<render::Canvas> canvas_;
    PanelScaler scaler_;
    StatusStrip strip_;
    ViewFit fit_;
    StripLayout strip_layout_;
    bool whole_ = true;
    render::Damage changed_;             // window pixels
    std::vector<platform::Rect> rects_; // the same, kept so an update allocates nothing
};

} // namespace viewer
