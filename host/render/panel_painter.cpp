#include "render/panel_painter.h"

namespace render {

void PanelPainter::add(const panel::Gauge& gauge, int32_t x, int32_t y) {
    places_.push_back({std::make_unique<GaugePainter>(gauge, fonts_), x, y});
    last_.reset(); // the new gauge is painted with everything else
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
        for (const PixelBox& box : damage_) {
            panel.fill(box, background);
            for (Place& place : places_) {
                PixelBox local = {box.x - place.x, box.y - place.y, box.width, box.height};
                PixelTarget target = canvas.target(place.x, place.y, place.painter->gauge().display_size());
                PixelTarget part = target.within(local);
                place.painter->draw(part);
            }
        }
    }
    last_ = LastPaint{canvas.identity(), canvas.drawings(), lighting};
}

} // namespace render
