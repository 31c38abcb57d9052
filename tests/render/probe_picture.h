// A probe gauge alone on a panel, painted over a canvas of its display size
// that starts out in a colour no probe bitmap uses, so undrawn pixels show.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "core/panel.h"
#include "render/canvas.h"
#include "render/display_scale.h"
#include "platform/text.h"
#include "render/gauge_painter.h"

namespace render_test {

constexpr render::Rgb kUnpainted = 0xFF00FF;

// Probe art colours, 0x00RRGGBB.
constexpr render::Rgb kFace = 0x0A141E;      // background face (10, 20, 30)
constexpr render::Rgb kSliderBlue = 0x0000C8; // slider (0, 0, 200)
constexpr render::Rgb kIconRed = 0xC80000;    // icon image 0
constexpr render::Rgb kIconGreen = 0x00C800;  // icon image 1
constexpr render::Rgb kTapeWhite = 0xFFFFFF;
constexpr render::Rgb kBlack = 0x000000;
constexpr render::Rgb knob_frame(int k) { return static_cast<render::Rgb>((20 * k + 5) << 16 | 0x0101); }

// One font library for the whole test program, its warnings kept.
inline platform::TextEngine& test_fonts() {
    static std::ostringstream warnings;
    static platform::TextEngine fonts(FONT_FOLDER, warnings);
    return fonts;
}

class ProbePicture {
public:
    explicit ProbePicture(const char* module, core::RequestedSize size = {})
        : gauge(panel.load(module, size)), painter(gauge, test_fonts()),
          canvas(std::make_unique<render::Canvas>(gauge.display_size())) {}

    void set(int32_t id, double value) { panel.variables().set(id, value); }

    // One update cycle, then a paint.
    void paint(render::Lighting lighting = render::Lighting::day) {
        panel.cycle();
        paint_as_is(lighting);
    }

    // A paint over a fresh kUnpainted canvas, without an update.
    void paint_as_is(render::Lighting lighting = render::Lighting::day) {
        canvas->fill(kUnpainted);
        render::PixelTarget target = canvas->target(0, 0, gauge.display_size());
        painter.paint(target, lighting);
    }

    render::Rgb at(int32_t x, int32_t y) const { return canvas->pixel(x, y); }

    // Whether every pixel of the box has the colour; names the first that has not.
    testing::AssertionResult box_is(render::PixelBox box, render::Rgb colour) const {
        for (int32_t y = box.y; y < box.y + box.height; ++y)
            for (int32_t x = box.x; x < box.x + box.width; ++x)
                if (at(x, y) != colour)
                    return testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is " << hex(at(x, y))
                                                       << ", not " << hex(colour);
        return testing::AssertionSuccess();
    }

    static std::string hex(render::Rgb c) {
        char text[16];
        std::snprintf(text, sizeof text, "0x%06X", c);
        return text;
    }

    core::Panel panel;
    core::Gauge& gauge;
    render::GaugePainter painter;
    std::unique_ptr<render::Canvas> canvas;
};

} // namespace render_test
