// The throttle quadrant's bitmaps as the module carries them, decoded by the host.
#include <gtest/gtest.h>

#include "core/panel.h"

namespace {

constexpr uint32_t kBlack = 0xFF000000;

uint32_t grey_level(uint32_t pixel) { return ((pixel >> 16 & 255) + (pixel >> 8 & 255) + (pixel & 255)) / 3; }

class QuadrantBitmaps : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        panel_ = new core::Panel;
        gauge_ = &panel_->load(QUADRANT_MODULE);
    }
    static void TearDownTestSuite() { delete panel_; }

    static const core::Bitmap& background() { return gauge_->element(0)->images[0]; }
    static const core::Bitmap& knob(int engine) { return gauge_->element(engine == 2 ? 1 : 2)->images[0]; }

    static core::Panel* panel_;
    static core::Gauge* gauge_;
};

core::Panel* QuadrantBitmaps::panel_ = nullptr;
core::Gauge* QuadrantBitmaps::gauge_ = nullptr;

TEST_F(QuadrantBitmaps, BackgroundIsAllBlack) {
    EXPECT_EQ(background().width, 130);
    EXPECT_EQ(background().height, 195);
    for (uint32_t pixel : background().pixels) ASSERT_EQ(pixel, kBlack);
}

// A light grey knob with black corners, its top and bottom edges curving in
// toward the middle, nothing black inside, and a dark numeral in the centre.
TEST_F(QuadrantBitmaps, Knobs) {
    for (int engine : {1, 2}) {
        const core::Bitmap& k = knob(engine);
        SCOPED_TRACE(engine);
        ASSERT_EQ(k.width, 63);
        ASSERT_EQ(k.height, 45);
        for (auto [x, y] : {std::pair{0, 0}, {62, 0}, {0, 44}, {62, 44}}) EXPECT_EQ(k.at(x, y), kBlack);
        EXPECT_EQ(k.at(31, 2), kBlack);  // the top edge dips toward the middle
        EXPECT_EQ(k.at(31, 42), kBlack); // and so does the bottom edge
        EXPECT_NE(k.at(0, 5), kBlack);   // while the sides run straight
        EXPECT_NE(k.at(62, 39), kBlack);
        int dark = 0;
        for (int y = 7; y <= 37; ++y)
            for (int x = 0; x < 63; ++x) {
                ASSERT_NE(k.at(x, y), kBlack) << x << "," << y;
                if (grey_level(k.at(x, y)) < 80 && x > 20 && x < 42 && y < 33) ++dark;
            }
        EXPECT_GT(dark, 40); // the numeral's strokes
        EXPECT_GT(grey_level(k.at(8, 20)), 160);
    }
    EXPECT_NE(knob(1).pixels, knob(2).pixels);
}

} // namespace
