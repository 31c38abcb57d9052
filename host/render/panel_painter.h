// Paints several gauges on one canvas, each at its place: the panel's
// background colour first, then the gauges in the order added, so a later
// gauge covers an earlier one where they overlap.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/gauge.h"
#include "render/canvas.h"
#include "render/font_library.h"
#include "render/gauge_painter.h"
#include "render/lighting.h"

namespace render {

class PanelPainter {
public:
    PanelPainter(FontLibrary& fonts, Rgb background) : fonts_(fonts), background_(background) {}

    // The gauge's top-left corner at (x, y) of the panel; it is drawn at its display size.
    void add(const panel::Gauge& gauge, int32_t x, int32_t y);

    // The whole canvas: background (dimmed at night), then every gauge.
    void paint(Canvas& canvas, Lighting lighting);

private:
    struct Place {
        std::unique_ptr<GaugePainter> painter;
        int32_t x, y;
    };
    FontLibrary& fonts_;
    Rgb background_;
    std::vector<Place> places_;
};

} // namespace render
