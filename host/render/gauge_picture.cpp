/*
 * Draws the gauge through a panel painter of its own, placed at the corner of a canvas of exactly
 * its display size, and copies the canvas out as an image. Writing that image to disk turns a
 * failure into an exception.
 */
#include "render/gauge_picture.h"

#include "core/host_error.h"
#include "platform/picture.h"
#include "render/canvas.h"
#include "render/panel_painter.h"

namespace render {

PixelImage gauge_picture(const core::Gauge& gauge, platform::TextEngine& fonts) {
    PanelPainter painter(fonts, 0);
    painter.add(gauge, 0, 0);
    Canvas canvas(gauge.display_size());
    painter.paint(canvas, Lighting::day);
    PixelImage picture(canvas.size().width, canvas.size().height);
    // Copied row by row, so that nothing here relies on how the canvas spaces its rows.
    for (int32_t y = 0; y < picture.height; ++y)
        std::copy(canvas.row(y), canvas.row(y) + picture.width, picture.row(y));
    return picture;
}

void write_picture(const std::string& path, const PixelImage& picture) {
    std::string reason;
    if (!platform::write_png(path, picture.pixels.data(), picture.width, picture.height, picture.width, reason))
        throw core::HostError(path + ": cannot write the PNG: " + reason);
}

} // namespace render
