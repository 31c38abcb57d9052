// The panel scaled into the window: whole multiples repeat each panel pixel
// as a square, other scales blend neighbours and stay inside the picture.
#include <gtest/gtest.h>

#include "viewer/panel_scaler.h"

namespace {

// A 4 x 2 panel: black and white columns in turn.
render::Canvas striped_panel() {
    render::Canvas panel({4, 2});
    render::PixelTarget target = panel.target(0, 0, panel.size());
    for (int32_t y = 0; y < 2; ++y)
        for (int32_t x = 0; x < 4; ++x) target.at(x, y) = render::opaque(x % 2 ? 0xFFFFFF : 0x000000);
    return panel;
}

TEST(PanelScaler, WholeMultipleRepeatsEachPixelAsASquare) {
    render::Canvas panel = striped_panel();
    render::Canvas window({14, 6});
    window.fill(0x123456);
    viewer::ViewFit fit = viewer::ViewFit::fit(panel.size(), {14, 6}); // 3x, centred at x 1
    ASSERT_EQ(fit.scale, 3.0);
    viewer::PanelScaler().draw(panel, fit, window, {0, 0, 14, 6});
    for (int32_t y = 0; y < 6; ++y)
        for (int32_t x = 0; x < 12; ++x) EXPECT_EQ(window.pixel(fit.x + x, fit.y + y), (x / 3) % 2 ? 0xFFFFFFu : 0u);
    EXPECT_EQ(window.pixel(0, 0), 0x123456u); // beside the fit: left as it was
    EXPECT_EQ(window.pixel(13, 5), 0x123456u);
}

TEST(PanelScaler, OtherScalesBlendNeighboursWithinTheArea) {
    render::Canvas panel = striped_panel();
    render::Canvas window({6, 3});
    window.fill(0x123456);
    viewer::ViewFit fit = viewer::ViewFit::fit(panel.size(), {6, 3}); // 1.5x
    viewer::PanelScaler scaler;
    scaler.draw(panel, fit, window, {0, 0, 3, 3}); // only the left half
    // Window column 1's centre falls halfway between panel columns 0 and 1.
    EXPECT_EQ(window.pixel(1, 1), 0x7F7F7Fu);
    EXPECT_EQ(window.pixel(0, 1), 0u);
    EXPECT_EQ(window.pixel(4, 1), 0x123456u); // outside the area: not drawn
    scaler.draw(panel, fit, window, {0, 0, 6, 3});
    EXPECT_EQ(window.pixel(5, 2), 0xFFFFFFu); // the last column and row clamp to the panel's edge
}

} // namespace
