// The panel scaled into the window: whole multiples repeat each panel pixel
// as a square, other scales blend neighbours and stay inside the picture.
#include <gtest/gtest.h>

#include <algorithm>

#include "viewer/panel_scaler.h"

namespace {

// The whole of a canvas standing for a window.
render::PixelTarget whole(render::Canvas& window) { return window.target(0, 0, window.size()); }

// A 4 x 2 panel: black and white columns in turn.
render::Canvas striped_panel() {
    render::Canvas panel({4, 2});
    render::PixelTarget target = panel.target(0, 0, panel.size());
    for (int32_t y = 0; y < 2; ++y)
        for (int32_t x = 0; x < 4; ++x) target.at(x, y) = render::opaque(x % 2 ? 0xFFFFFF : 0x000000);
    return panel;
}

// At 1:1 and at 3x, a checked panel (its second row the other way round from
// the first) drawn whole, from a row inside a repeated one on, and in an area
// whose edges cut a panel pixel's square; what lies outside the area or the
// fit is left as it was.
TEST(PanelScaler, WholeMultipleRepeatsEachPixelAsASquare) {
    render::Canvas panel({4, 2});
    render::PixelTarget target = panel.target(0, 0, panel.size());
    for (int32_t y = 0; y < 2; ++y)
        for (int32_t x = 0; x < 4; ++x) target.at(x, y) = render::opaque((x + y) % 2 ? 0xFFFFFF : 0x000000);
    struct Case {
        core::Size window;
        double scale;
        render::PixelBox area;
    };
    for (Case c : {Case{{4, 2}, 1, {0, 0, 4, 2}}, Case{{4, 2}, 1, {0, 1, 4, 1}}, Case{{14, 6}, 3, {0, 0, 14, 6}},
                   Case{{14, 6}, 3, {0, 1, 14, 5}}, Case{{14, 6}, 3, {5, 2, 6, 3}}}) {
        SCOPED_TRACE(testing::Message() << c.window.width << " x " << c.window.height << ", area at " << c.area.x
                                        << ", " << c.area.y << " size " << c.area.width << " x " << c.area.height);
        render::Canvas window(c.window);
        window.fill(0x123456);
        viewer::ViewFit fit = viewer::ViewFit::fit(panel.size(), {c.window.width, c.window.height});
        ASSERT_EQ(fit.scale, c.scale);
        viewer::PanelScaler().draw(panel, fit, whole(window), c.area);
        auto scale = static_cast<int32_t>(c.scale);
        render::PixelBox drawn = render::intersect(c.area, {fit.x, fit.y, fit.width, fit.height});
        for (int32_t y = 0; y < c.window.height; ++y)
            for (int32_t x = 0; x < c.window.width; ++x) {
                bool inside = x >= drawn.x && x < drawn.x + drawn.width && y >= drawn.y && y < drawn.y + drawn.height;
                int32_t px = (x - fit.x) / scale, py = (y - fit.y) / scale;
                EXPECT_EQ(window.pixel(x, y), !inside ? 0x123456u : (px + py) % 2 ? 0xFFFFFFu : 0u) << x << ", " << y;
            }
    }
}

TEST(PanelScaler, OtherScalesBlendNeighboursWithinTheArea) {
    render::Canvas panel = striped_panel();
    render::Canvas window({6, 3});
    window.fill(0x123456);
    viewer::ViewFit fit = viewer::ViewFit::fit(panel.size(), {6, 3}); // 1.5x
    viewer::PanelScaler scaler;
    scaler.draw(panel, fit, whole(window), {0, 0, 3, 3}); // only the left half
    // Window column 1's centre falls halfway between panel columns 0 and 1.
    EXPECT_EQ(window.pixel(1, 1), 0x7F7F7Fu);
    EXPECT_EQ(window.pixel(0, 1), 0u);
    EXPECT_EQ(window.pixel(4, 1), 0x123456u); // outside the area: not drawn
    scaler.draw(panel, fit, whole(window), {0, 0, 6, 3});
    EXPECT_EQ(window.pixel(5, 2), 0xFFFFFFu); // the last column and row clamp to the panel's edge
}

// Every window pixel that changes when one panel box changes lies inside the
// box's reach, and the reach is no wider than that at a whole multiple:
// scaled whole before and after, at fits from a third to three times.
TEST(PanelScaler, AChangedBoxReachesEveryWindowPixelItChanges) {
    constexpr core::Size kPanel{23, 11};
    const render::PixelBox boxes[] = {{0, 0, 1, 1}, {5, 3, 4, 2}, {22, 10, 1, 1}, {20, 0, 9, 30}};
    for (core::Size area : {core::Size{69, 33}, core::Size{46, 22}, core::Size{35, 17}, core::Size{31, 29},
                             core::Size{17, 8}, core::Size{8, 4}}) {
        for (const render::PixelBox& box : boxes) {
            SCOPED_TRACE(testing::Message() << "window " << area.width << " x " << area.height << ", box at "
                                            << box.x << ", " << box.y);
            render::Canvas panel(kPanel);
            panel.fill(0x000000);
            viewer::ViewFit fit = viewer::ViewFit::fit(kPanel, area);
            viewer::PanelScaler scaler;
            render::Canvas before(area), after(area);
            before.fill(0x123456);
            after.fill(0x123456);
            scaler.draw(panel, fit, whole(before), {0, 0, area.width, area.height});
            panel.target(0, 0, kPanel).fill(box, 0xFFFFFF);
            scaler.draw(panel, fit, whole(after), {0, 0, area.width, area.height});
            render::PixelBox reach = scaler.reach(kPanel, fit, box);
            int32_t changed = 0;
            for (int32_t y = 0; y < area.height; ++y)
                for (int32_t x = 0; x < area.width; ++x) {
                    if (before.pixel(x, y) == after.pixel(x, y)) continue;
                    ++changed;
                    ASSERT_TRUE(x >= reach.x && y >= reach.y && x < reach.x + reach.width && y < reach.y + reach.height)
                        << "window pixel " << x << ", " << y << " changed outside the reach";
                }
            if (fit.scale >= 1) { EXPECT_GT(changed, 0); } // below 1 the scaling may pass a pixel by
            if (fit.scale == static_cast<int32_t>(fit.scale)) { EXPECT_EQ(reach.width * reach.height, changed); }
        }
    }
}

} // namespace
