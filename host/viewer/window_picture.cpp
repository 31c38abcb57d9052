#include "viewer/window_picture.h"

namespace viewer {
namespace {

bool same_fit(const ViewFit& a, const ViewFit& b) {
    return a.scale == b.scale && a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

} // namespace

void WindowPicture::draw_strip(const StatusText& status) {
    core::Size size = canvas_->size();
    int32_t height = strip_layout_.height;
    if (height <= 0) return;
    render::PixelTarget strip = canvas_->target(0, size.height - height, {size.width, height});
    changed_.move_to(0, size.height - height);
    strip_.draw(strip, size.width, strip_layout_, status, changed_);
    changed_.move_to(0, 0);
}

bool WindowPicture::update(platform::WindowSize size, const ViewFit& fit, const render::Canvas& panel,
                           const render::Damage& panel_changes, const StripLayout& strip,
                           const StatusText& status) {
    changed_.clear();
    if (size.width <= 0 || size.height <= 0) return false;
    core::Size window{size.width, size.height};
    if (!canvas_ || !(canvas_->size() == window)) {
        canvas_ = std::make_unique<render::Canvas>(window);
        whole_ = true;
    }
    if (!same_fit(fit, fit_) || strip.height != strip_layout_.height || strip.lines != strip_layout_.lines ||
        strip.line_height != strip_layout_.line_height)
        whole_ = true;
    fit_ = fit;
    strip_layout_ = strip;
    bool drawn_whole = whole_;
    if (whole_) {
        render::PixelBox all{0, 0, size.width, size.height};
        canvas_->fill(kWindowBackground);
        scaler_.draw(panel, fit, *canvas_, all);
        strip_.draw_whole_next();
        changed_.add(all);
        whole_ = false;
    } else {
        for (const render::PixelBox& box : panel_changes) {
            render::PixelBox reached = scaler_.reach(panel.size(), fit, box);
            scaler_.draw(panel, fit, *canvas_, reached);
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
    if (!canvas_) return rects_;
    render::PixelBox all{0, 0, canvas_->size().width, canvas_->size().height};
    for (const render::PixelBox& box : changed_) {
        render::PixelBox part = render::intersect(box, all);
        if (!part.empty()) rects_.push_back({part.x, part.y, part.width, part.height});
    }
    return rects_;
}

} // namespace viewer
