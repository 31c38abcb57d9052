#include "render/panel_painter.h"

namespace render {

void PanelPainter::add(const panel::Gauge& gauge, int32_t x, int32_t y) {
    places_.push_back({std::make_unique<GaugePainter>(gauge, fonts_), x, y});
}

void PanelPainter::paint(Canvas& canvas, Lighting lighting) {
    canvas.fill(colour_filter(lighting, false).apply(background_));
    for (Place& place : places_) {
        PixelTarget target = canvas.target(place.x, place.y, place.painter->gauge().display_size());
        place.painter->paint(target, lighting);
    }
}

} // namespace render
