// The standby engine indicator as the renderer draws it: the black background
// is transparent, so outside the eight readout boxes the panel shows through.
#include <gtest/gtest.h>

#include <iostream>

#include "core/panel.h"
#include "render/canvas.h"
#include "render/gauge_painter.h"

namespace {

// Black and amber, the readouts' colours, have no blue, so a pixel they draw cannot equal this one
// and pass for bare panel.
constexpr render::Rgb kPanel = 0x203040;

struct Box {
    int x, y, width, height;
    // The right and bottom edges are exclusive: {14, 66, 45, 20} holds x 14 to 58 and y 66 to 85.
    bool holds(int px, int py) const { return px >= x && px < x + width && py >= y && py < y + height; }
};

constexpr Box kReadoutBoxes[] = {
    {14, 66, 45, 20},  {102, 66, 45, 20},  {14, 95, 44, 19},  {102, 95, 44, 19},
    {14, 125, 45, 19}, {102, 125, 45, 19}, {14, 155, 45, 19}, {102, 155, 45, 19},
};

TEST(StandbyEnginePicture, OutsideTheReadoutBoxesNothingIsDrawn) {
    core::Panel panel;
    platform::TextEngine fonts(FONT_FOLDER, std::cerr);
    core::Gauge& gauge = panel.load(LUMO_MODULE);
    // Two values, so that the result does not rest on one set of displayed texts.
    for (double power : {0.0, 16384.0}) {
        SCOPED_TRACE(power);
        for (int32_t token : {0x8E, 0xB1, 0x90, 0xB3, 0x88, 0xAB, 0x87, 0xAA}) panel.variables().set(token, power);
        gauge.update();
        render::Canvas canvas(gauge.display_size());
        canvas.fill(kPanel);
        render::GaugePainter(gauge, fonts).paint(canvas, render::Lighting::day);
        int drawn_in_boxes = 0;
        for (int y = 0; y < 205; ++y)
            for (int x = 0; x < 162; ++x) {
                bool in_box = false;
                for (const Box& box : kReadoutBoxes) in_box = in_box || box.holds(x, y);
                if (in_box)
                    drawn_in_boxes += canvas.pixel(x, y) != kPanel;
                else
                    ASSERT_EQ(canvas.pixel(x, y), kPanel) << x << ", " << y;
            }
        // The boxes do not overlap, so their areas add up: 1800 + 1672 + 3420 = 6892. Pixels
        // between the digits count too, so each readout has to fill its whole box with its own
        // background.
        EXPECT_EQ(drawn_in_boxes, 45 * 20 * 2 + 44 * 19 * 2 + 45 * 19 * 4) << "every box drawn over the panel";
    }
}

} // namespace
