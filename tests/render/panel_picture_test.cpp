// A panel file's gauges painted together, each at its place and size, over
// the window's background colour.
#include <gtest/gtest.h>

#include "panel_file/gauges_folder.h"
#include "panel_file/panel_file.h"
#include "probe_picture.h"
#include "render/panel_painter.h"

namespace render_test {
namespace {

TEST(PanelPicture, GaugesAtTheirPlacesOverTheBackground) {
    panel_file::PanelFile file = panel_file::read_panel_file(PANEL_FIXTURES "/probes.cfg");
    ASSERT_EQ(file.windows.size(), 1u);
    const panel_file::Window& window = file.windows[0];
    std::string modules = std::string(PROBE_PLAIN).substr(0, std::string(PROBE_PLAIN).rfind('/'));

    core::Panel panel;
    render::PanelPainter painter(test_fonts(), window.background);
    for (const panel_file::GaugePlacement& g : window.gauges) {
        core::Gauge& gauge = panel.load(panel_file::find_module(modules, file, g), {g.width, g.height}, g.gauge);
        painter.add(gauge, g.x, g.y);
    }
    render::Canvas canvas(window.size);
    panel.cycle();
    painter.paint(canvas, render::Lighting::day);

    constexpr render::Rgb kGrey = 0x808080;
    EXPECT_EQ(canvas.pixel(66, 5), kGrey);   // between the gauges
    EXPECT_EQ(canvas.pixel(3, 3), kGrey);    // probe_plain's transparent corner
    EXPECT_EQ(canvas.pixel(9, 9), kFace);
    EXPECT_EQ(canvas.pixel(71, 11), kGrey);  // probe_full at (70, 10), 32 x 24: its corner
    EXPECT_EQ(canvas.pixel(75, 15), kFace);
    EXPECT_EQ(canvas.pixel(101, 33), kFace); // its last pixel
    EXPECT_EQ(canvas.pixel(102, 34), kGrey);
    EXPECT_EQ(canvas.pixel(80, 28), knob_frame(0)); // its knob (20, 36) halved: (80, 28)
}

} // namespace
} // namespace render_test
