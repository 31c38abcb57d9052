#include "render/panel_painter.h"

#include <algorithm>

namespace render {

void PanelPainter::add(const core::Gauge& gauge, int32_t x, int32_t y) {
    places_.push_back({std::make_unique<GaugePainter>(gauge, fonts_, shelf_), x, y});
    last_.reset(); // the new gauge is painted with everything else
}

// The part of a gauge's target within `box` of the canvas.
PixelTarget PanelPainter::gauge_part(Canvas& canvas, const Place& place, const PixelBox& box) {
    PixelTarget target = canvas.target(place.x, place.y, place.painter->gauge().display_size());
    return target.within({box.x - place.x, box.y - place.y, box.width, box.height});
}

// The backdrop and the gauges' static images in this lighting, made again
// where a gauge's have changed.
const StaticLayer& PanelPainter::static_layer(core::Size size, Lighting lighting) {
    stamps_.clear();
    for (const Place& place : places_) stamps_.push_back(place.painter->static_stamp());
    StaticLayer& layer = static_layers_[lighting == Lighting::day ? 0 : 1];
    if (layer.holds(size, stamps_)) return layer;
    layer.remake(size, stamps_);
    PixelTarget whole = layer.target(0, 0, size);
    backdrop_.paint(whole, size, lighting, fonts_);
    for (const Place& place : places_) {
        PixelTarget target = layer.target(place.x, place.y, place.painter->gauge().display_size());
        place.painter->draw(target, 0, place.painter->static_elements());
    }
    return layer;
}

// The gauges' boxes indexed again when one has moved or been resized.
void PanelPainter::update_grid(core::Size canvas) {
    boxes_.clear();
    for (const Place& place : places_) {
        core::Size size = place.painter->gauge().display_size();
        boxes_.push_back({place.x, place.y, size.width, size.height});
    }
    if (!grid_.holds(canvas, boxes_)) grid_.build(canvas, boxes_);
}

// Over a copy of the static layer, the elements after each gauge's static
// images. A later gauge whose box meets that of a gauge that has drawn such
// an element here is drawn whole, static images too: they may lie over what
// it drew. Gauges the box does not meet draw nothing there and are passed over.
void PanelPainter::paint_above_static(Canvas& canvas, const PixelBox& box, std::span<const uint32_t> meeting) {
    drawn_.clear();
    for (uint32_t p : meeting) {
        Place& place = places_[p];
        PixelTarget part = gauge_part(canvas, place, box);
        bool under_drawn = std::any_of(drawn_.begin(), drawn_.end(),
                                       [&](uint32_t earlier) { return overlap(boxes_[earlier], boxes_[p]); });
        if (place.painter->draw(part, under_drawn ? 0 : place.painter->static_elements())) drawn_.push_back(p);
    }
}

// One changed box: from the topmost element that covers all of it (nothing
// under that shows there), else from the static layer.
void PanelPainter::paint_box(Canvas& canvas, const StaticLayer& below, const PixelBox& box) {
    std::span<const uint32_t> meeting = grid_.meeting(box);
    for (size_t k = meeting.size(); k-- > 0;) {
        const Place& place = places_[meeting[k]];
        auto element = place.painter->covering({box.x - place.x, box.y - place.y, box.width, box.height});
        if (!element) continue;
        for (size_t j = k; j < meeting.size(); ++j) {
            Place& over = places_[meeting[j]];
            PixelTarget part = gauge_part(canvas, over, box);
            over.painter->draw(part, j == k ? *element : 0);
        }
        return;
    }
    canvas.target(0, 0, canvas.size()).within(box).copy(below.pixels(), 0, 0);
    paint_above_static(canvas, box, meeting);
}

void PanelPainter::paint(Canvas& canvas, Lighting lighting) {
    bool whole = !last_ || last_->canvas != canvas.identity() || last_->drawings != canvas.drawings() ||
                 last_->lighting != lighting;
    damage_.clear();
    // At most two boxes for each element (before and after) and two for the
    // gauge's box: room made here, so a frame allocates nothing once the
    // gauges are installed.
    size_t most = 0;
    for (const Place& place : places_) most += 2 * place.painter->gauge().elements().size() + 2;
    damage_.reserve(std::max(most, places_.size()));
    drawn_.reserve(places_.size());
    for (Place& place : places_) {
        damage_.move_to(place.x, place.y);
        place.painter->refresh(lighting, whole ? nullptr : &damage_);
    }
    // Made here for a whole paint too, which on a large panel does not read
    // it, so that the changed boxes of the frames after it find it made.
    const StaticLayer& below = static_layer(canvas.size(), lighting);
    update_grid(canvas.size());

    if (whole) {
        paint_whole(canvas, below, lighting);
        damage_.clear();
        damage_.move_to(0, 0);
        damage_.add({0, 0, canvas.size().width, canvas.size().height});
    } else {
        for (const PixelBox& box : damage_) paint_box(canvas, below, box);
    }
    last_ = LastPaint{canvas.identity(), canvas.drawings(), lighting};
}

// The whole canvas a band of rows at a time, so that each band is painted
// while it is in the cache. A small panel's static layer is still in the
// cache from the frames before: each band starts from a copy of it. A large
// one (a layer for each lighting, beside the canvas, over a few MiB) would
// come from memory, so each band is painted from the backdrop up, every
// gauge whole, its faces taken from the images its placements share.
void PanelPainter::paint_whole(Canvas& canvas, const StaticLayer& below, Lighting lighting) {
    core::Size size = canvas.size();
    bool from_layer = static_cast<int64_t>(size.width) * size.height <= kMostCopiedPixels;
    for (int32_t top = 0; top < size.height; top += kBandRows) {
        PixelBox band = {0, top, size.width, std::min(kBandRows, size.height - top)};
        PixelTarget part = canvas.target(0, 0, size).within(band);
        std::span<const uint32_t> meeting = grid_.meeting(band);
        if (from_layer) {
            part.copy(below.pixels(), 0, 0);
            paint_above_static(canvas, band, meeting);
            continue;
        }
        backdrop_.paint(part, size, lighting, fonts_);
        for (uint32_t p : meeting) {
            PixelTarget gauge = gauge_part(canvas, places_[p], band);
            places_[p].painter->draw(gauge);
        }
    }
}

} // namespace render
