// The course selector's bitmaps as the module carries them, decoded by the host.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/panel.h"

namespace {

constexpr uint32_t kBlack = 0xFF000000;
constexpr uint32_t kWhite = 0xFFFFFFFF;
constexpr uint32_t argb(uint32_t r, uint32_t g, uint32_t b) { return 0xFF000000 | r << 16 | g << 8 | b; }

class CourseSelectorBitmaps : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        panel_ = new core::Panel;
        gauge_ = &panel_->load(KORVCRS_MODULE);
    }
    static void TearDownTestSuite() { delete panel_; }

    static const core::Bitmap& face() { return gauge_->element(0)->images[0]; }
    static const core::Bitmap& strip() { return gauge_->element(2)->images[0]; }
    static const core::Bitmap& mask() { return gauge_->element(2)->mask; }

    static core::Panel* panel_;
    static core::Gauge* gauge_;
};

core::Panel* CourseSelectorBitmaps::panel_ = nullptr;
core::Gauge* CourseSelectorBitmaps::gauge_ = nullptr;

struct Box {
    int x0, y0, x1, y1; // inclusive
    bool contains(int x, int y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
};

TEST_F(CourseSelectorBitmaps, Sizes) {
    EXPECT_EQ(face().width, 74);
    EXPECT_EQ(face().height, 115);
    EXPECT_EQ(strip().width, 396);
    EXPECT_EQ(strip().height, 33);
    EXPECT_EQ(mask().width, 33);
    EXPECT_EQ(mask().height, 33);
}

TEST_F(CourseSelectorBitmaps, MaskIsUniformlyOneOneOne) {
    for (uint32_t pixel : mask().pixels) ASSERT_EQ(pixel, argb(1, 1, 1));
}

// Black with white CRS and SEL labels in their boxes, and the window: a
// three-pixel frame in the four shades around the dark face, which is the
// course window's text box (61 x 26 at (5, 18)) exactly.
TEST_F(CourseSelectorBitmaps, FaceLayout) {
    const Box crs{22, 5, 45, 13}, sel{22, 62, 46, 70}, frame{2, 15, 69, 46}, window{5, 18, 65, 43};
    const uint32_t shades[] = {argb(156, 156, 144), argb(129, 129, 115), argb(99, 99, 94), argb(74, 74, 70)};
    Box crs_ink{74, 115, -1, -1}, sel_ink = crs_ink;
    auto grow = [](Box& ink, int x, int y) {
        ink = {std::min(ink.x0, x), std::min(ink.y0, y), std::max(ink.x1, x), std::max(ink.y1, y)};
    };
    for (int y = 0; y < 115; ++y)
        for (int x = 0; x < 74; ++x) {
            const uint32_t pixel = face().at(x, y);
            SCOPED_TRACE(::testing::Message() << "x " << x << " row " << y);
            if (window.contains(x, y)) {
                ASSERT_EQ(pixel, argb(19, 4, 6));
            } else if (frame.contains(x, y)) {
                ASSERT_TRUE(std::find(std::begin(shades), std::end(shades), pixel) != std::end(shades));
            } else if (pixel != kBlack) {
                ASSERT_EQ(pixel, kWhite);
                ASSERT_TRUE(crs.contains(x, y) || sel.contains(x, y));
                grow(crs.contains(x, y) ? crs_ink : sel_ink, x, y);
            }
        }
    // The labels fill their boxes.
    EXPECT_EQ(crs_ink.x0, crs.x0);
    EXPECT_EQ(crs_ink.x1, crs.x1);
    EXPECT_EQ(crs_ink.y0, crs.y0);
    EXPECT_EQ(crs_ink.y1, crs.y1);
    EXPECT_EQ(sel_ink.x0, sel.x0);
    EXPECT_EQ(sel_ink.x1, sel.x1);
    EXPECT_EQ(sel_ink.y0, sel.y0);
    EXPECT_EQ(sel_ink.y1, sel.y1);
    // Each side of the frame shows, lit from the top left.
    EXPECT_EQ(face().at(35, 15), shades[0]);
    EXPECT_EQ(face().at(2, 30), shades[1]);
    EXPECT_EQ(face().at(69, 30), shades[2]);
    EXPECT_EQ(face().at(35, 46), shades[3]);
    // Column 66, between the box and the right side, takes the right side's shade.
    for (int y = window.y0; y <= window.y1; ++y) EXPECT_EQ(face().at(66, y), shades[2]) << "row " << y;
}

// Each frame: pure black outside the knob's circle (left undrawn), never black
// inside it, and the white mark k x 30 degrees clockwise from 12 o'clock.
TEST_F(CourseSelectorBitmaps, KnobFrames) {
    for (int k = 0; k < 12; ++k) {
        SCOPED_TRACE(::testing::Message() << "frame " << k);
        for (int y = 0; y < 33; ++y)
            for (int x = 0; x < 33; ++x) {
                const double r = std::hypot(x + 0.5 - 16.5, y + 0.5 - 16.5);
                const uint32_t pixel = strip().at(33 * k + x, y);
                if (r > 16.8) { ASSERT_EQ(pixel, kBlack) << x << "," << y; }
                if (r < 14.5) { ASSERT_NE(pixel, kBlack) << x << "," << y; }
            }
        const double a = k * M_PI / 6;
        auto at_radius = [&](double radius, double angle) {
            return strip().at(33 * k + int(16.5 + radius * std::sin(angle)), int(16.5 - radius * std::cos(angle)));
        };
        EXPECT_EQ(at_radius(10, a), kWhite);
        EXPECT_NE(at_radius(10, a + M_PI / 2), kWhite);
        EXPECT_NE(at_radius(10, a + M_PI), kWhite);
        EXPECT_NE(at_radius(10, a - M_PI / 2), kWhite);
    }
}

} // namespace
