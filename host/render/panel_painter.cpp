#include "render/panel_painter.h"

namespace render {

void PanelPainter::add(const panel::Gauge& gauge, int32_t x, int32_t y) {
    places_.push_back({std::make_unique<GaugePainter>(gauge, fonts_), x, y});
    last_.reset(); // the new gauge is painted with everything else
}

// One changed box: from the topmost element that covers all of it (nothing
// under that shows there), else from the background, every gauge within the box.
void PanelPainter::paint_box(Canvas& canvas, PixelTarget& panel, const PixelBox& box, Rgb background) {
    size_t first_place = 0, first_element = 0;
    bool covered = false;
    for (size_t p = places_.size(); p-- > 0 && !covered;) {
        const Place& place = places_[p];
        if (auto element = place.painter->covering({box.x - place.x, box.y - place.y, box.width, box.height})) {
            first_place = p;
            first_element = *element;
            covered = true;
        }
    }
    if (!covered) panel.fill(box, background);
    for (size_t p = first_place; p < places_.size(); ++p) {
        Place& place = places_[p];
        PixelTarget target = canvas.target(place.x, place.y, place.painter->gauge().display_size());
        PixelTarget part = target.within({box.x - place.x, box.y - place.y, box.width, box.height});
        place.painter->draw(part, p == first_place ? first_element : 0);
    }
}

void PanelPainter::paint(Canvas& canvas, Lighting lighting) {
    bool whole = !last_ || last_->canvas != canvas.identity() || last_->drawings != canvas.drawings() ||
                 last_->lighting != lighting;
    damage_.clear();
    for (Place& place : places_) {
        damage_.move_to(place.x, place.y);
        place.painter->refresh(lighting, whole ? nullptr : &damage_);
    }

    Rgb background = colour_filter(lighting, false).apply(background_);
    PixelTarget panel = canvas.target(0, 0, canvas.size());
    if (whole) {
        panel.fill(panel.clip(), background);
        for (Place& place : places_) {
            PixelTarget target = canvas.target(place.x, place.y, place.painter->gauge().display_size());
            place.painter->draw(target);
        }
    } else {
        for (const PixelBox& box : damage_) paint_box(canvas, panel, box, background);
    }
    last_ = LastPaint{canvas.identity(), canvas.drawings(), lighting};
}

} // namespace render
