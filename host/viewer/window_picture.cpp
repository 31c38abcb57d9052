/*
 * Brings a window's picture up to date in the pixels it was lent, redrawing either everything or
 * only what changed. update() chooses between the two and scales the panel in, then draw_strip()
 * paints the bottom rows; both gather their boxes in changed_. changed() turns those boxes into
 * rectangles, so it has to be read before the next update() clears them.
 */
#include "viewer/window_picture.h"

namespace viewer {
namespace {

bool same_fit(const ViewFit& a, const ViewFit& b) {
    return a.scale == b.scale && a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

} // namespace

platform::WindowPixels canvas_pixels(render::Canvas& canvas) {
    core::Size size = canvas.size();
    render::PixelTarget all = canvas.target(0, 0, size);
    return {&all.at(0, 0), {size.width, size.height}, canvas.stride(), false};
}

void WindowPicture::draw_strip(const StatusText& status) {
    core::Size size = this->size();
    int32_t height = strip_layout_.height;
    if (height <= 0) return;
    render::PixelTarget strip = target({0, size.height - height, size.width, height});
    // The strip reports boxes from its own top: in a window 600 high with a strip of 40, its row 0
    // is recorded as row 560. The origin goes back to 0 afterwards because later boxes are in
    // window pixels.
    changed_.move_to(0, size.height - height);
    strip_.draw(strip, size.width, strip_layout_, status, changed_);
    changed_.move_to(0, 0);
}

bool WindowPicture::update(const platform::WindowPixels& window, const ViewFit& fit, const render::Canvas& panel,
                           const render::Damage& panel_changes, const StripLayout& strip,
                           const StatusText& status) {
    changed_.clear();
    if (window.pixels == nullptr || window.size.width <= 0 || window.size.height <= 0) {
        // Nothing to draw into: the changes until the next pixels are not
        // kept, so those are drawn whole.
        let_go();
        return false;
    }
    // These tests only set whole_, so an earlier show_whole() or let_go() still counts.
    if (!window.kept || window.size != window_.size) whole_ = true;
    window_ = window;
    if (!same_fit(fit, fit_) || strip.height != strip_layout_.height || strip.lines != strip_layout_.lines ||
        strip.line_height != strip_layout_.line_height)
        whole_ = true;
    fit_ = fit;
    strip_layout_ = strip;
    bool drawn_whole = whole_;
    render::PixelTarget all = target({0, 0, window.size.width, window.size.height});
    if (whole_) {
        all.fill(all.clip(), kWindowBackground);
        scaler_.draw(panel, fit, all, all.clip());
        // The fill has just erased the strip too, so lines whose text is unchanged must be drawn
        // again.
        strip_.draw_whole_next();
        changed_.add(all.clip());
        whole_ = false;
    } else {
        for (const render::PixelBox& box : panel_changes) {
            render::PixelBox reached = scaler_.reach(panel.size(), fit, box);
            scaler_.draw(panel, fit, all, reached);
            // The panel's boxes are merged already: each is kept as it is
            // reached (a group of its own), not tried against the others.
            changed_.move_to(0, 0);
            changed_.add(reached);
        }
    }
    draw_strip(status);
    return drawn_whole;
}

std::span<const platform::Rect> WindowPicture::changed() {
    rects_.clear();
    if (!drawn()) return rects_;
    render::PixelBox all{0, 0, window_.size.width, window_.size.height};
    for (const render::PixelBox& box : changed_) {
        render::PixelBox part = render::intersect(box, all);
        if (!part.empty()) rects_.push_back({part.x, part.y, part.width, part.height});
    }
    // The span views rects_, so the next call overwrites it.
    return rects_;
}

} // namespace viewer
