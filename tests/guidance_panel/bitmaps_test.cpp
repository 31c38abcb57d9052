// The guidance panel's bitmaps as the module carries them, decoded by the host.
#include <gtest/gtest.h>

#include <cmath>

#include "core/bitmap.h"
#include "core/panel.h"
#include "platform/module_library.h"

namespace {

constexpr uint32_t argb(uint32_t r, uint32_t g, uint32_t b) { return 0xFF000000 | r << 16 | g << 8 | b; }
constexpr uint32_t kBlack = argb(0, 0, 0);
constexpr uint32_t kWhite = argb(255, 255, 255);
constexpr uint32_t kLightFrame = argb(128, 128, 128);
constexpr uint32_t kLightFace = argb(19, 4, 6);
constexpr uint32_t kGreen = argb(0, 255, 0);
constexpr uint32_t kSelectGrey = argb(192, 192, 192);

bool is_grey(uint32_t p) {
    const uint32_t r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
    return r == g && g == b;
}

class GuidancePanelBitmaps : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        panel_ = new core::Panel;
        gauge_ = &panel_->load(KORVAP_MODULE);
    }
    static void TearDownTestSuite() { delete panel_; }

    static core::Bitmap bitmap(int32_t id) {
        auto resource = platform::find_bitmap(gauge_->module().resource_handle(), id);
        if (!resource) {
            ADD_FAILURE() << "no bitmap " << id;
            return {};
        }
        return core::decode_bitmap(resource->data, resource->size, resource->has_file_header);
    }

    static core::Panel* panel_;
    static core::Gauge* gauge_;
};

core::Panel* GuidancePanelBitmaps::panel_ = nullptr;
core::Gauge* GuidancePanelBitmaps::gauge_ = nullptr;

TEST_F(GuidancePanelBitmaps, Sizes) {
    struct Row {
        int32_t id, width, height;
    };
    const Row rows[] = {
        {1000, 590, 115}, {2500, 23, 25}, {2503, 23, 25}, {2520, 23, 25}, {2523, 23, 25}, {2530, 23, 25},
        {2533, 23, 25},   {2540, 23, 25}, {2543, 23, 25}, {2600, 23, 25}, {2603, 23, 25}, {2700, 23, 25},
        {2703, 23, 25},   {2800, 23, 25}, {2803, 23, 25}, {2900, 23, 25}, {2903, 23, 25}, {3000, 43, 17},
        {3003, 43, 17},   {3020, 396, 33}, {3023, 33, 33},
    };
    for (const Row& e : rows) {
        const core::Bitmap b = bitmap(e.id);
        EXPECT_EQ(b.width, e.width) << e.id;
        EXPECT_EQ(b.height, e.height) << e.id;
    }
}

// Grey frame, face, white label above the bar; the bar grey while unlit and
// solid green when lit, nothing else changing. Only the spare AP pair has a
// black face; every other light shows whole (no transparent pixel).
TEST_F(GuidancePanelBitmaps, Lights) {
    for (int32_t id : {2500, 2520, 2530, 2540, 2600, 2700, 2800, 2900}) {
        SCOPED_TRACE(::testing::Message() << "light " << id);
        const core::Bitmap unlit = bitmap(id), lit = bitmap(id + 3);
        const uint32_t face = id == 2500 ? kBlack : kLightFace;
        int label_white = 0;
        for (int y = 0; y < 25; ++y)
            for (int x = 0; x < 23; ++x) {
                const bool frame = x == 0 || y == 0 || x == 22 || y == 24;
                const bool bar = x >= 4 && x < 19 && y >= 15 && y < 21;
                if (frame) {
                    ASSERT_EQ(unlit.at(x, y), kLightFrame) << x << "," << y;
                    ASSERT_EQ(lit.at(x, y), kLightFrame) << x << "," << y;
                } else if (bar) {
                    ASSERT_EQ(lit.at(x, y), kGreen) << x << "," << y;
                    ASSERT_TRUE(is_grey(unlit.at(x, y)) && unlit.at(x, y) != kBlack) << x << "," << y;
                } else {
                    ASSERT_EQ(unlit.at(x, y), lit.at(x, y)) << x << "," << y;
                    if (y >= 14) { ASSERT_EQ(unlit.at(x, y), face) << x << "," << y; }
                    if (unlit.at(x, y) == kWhite) ++label_white;
                }
                if (id != 2500) { ASSERT_NE(unlit.at(x, y), kBlack) << x << "," << y; }
            }
        EXPECT_GT(label_white, 10);
        EXPECT_EQ(unlit.at(2, 14), face);
    }
}

// Unlit: white letters on light grey. Lit: dark (never the transparent black)
// letters on white. Both with a bevelled grey frame.
TEST_F(GuidancePanelBitmaps, SelectButton) {
    const core::Bitmap unlit = bitmap(3000), lit = bitmap(3003);
    int unlit_white = 0, unlit_face = 0, lit_dark = 0, lit_face = 0;
    for (int y = 0; y < 17; ++y)
        for (int x = 0; x < 43; ++x) {
            ASSERT_NE(unlit.at(x, y), kBlack) << x << "," << y;
            ASSERT_NE(lit.at(x, y), kBlack) << x << "," << y;
            const bool inside = x >= 3 && x < 40 && y >= 3 && y < 14;
            if (!inside) {
                ASSERT_EQ(unlit.at(x, y), lit.at(x, y)) << x << "," << y;
                ASSERT_TRUE(is_grey(unlit.at(x, y))) << x << "," << y;
                continue;
            }
            unlit_white += unlit.at(x, y) == kWhite;
            unlit_face += unlit.at(x, y) == kSelectGrey;
            lit_face += lit.at(x, y) == kWhite;
            lit_dark += (lit.at(x, y) & 0xFF) < 40;
        }
    EXPECT_GT(unlit_face, 200);
    EXPECT_GT(unlit_white, 20);
    EXPECT_GT(lit_face, 200);
    EXPECT_GT(lit_dark, 20);
}

// Each frame: pure black outside the knob (left undrawn over the face), never
// black inside it, the white pointer k x 30 degrees clockwise from 12 o'clock.
TEST_F(GuidancePanelBitmaps, KnobStripAndMask) {
    const core::Bitmap strip = bitmap(3020), mask = bitmap(3023);
    for (int k = 0; k < 12; ++k) {
        SCOPED_TRACE(::testing::Message() << "frame " << k);
        for (int y = 0; y < 33; ++y)
            for (int x = 0; x < 33; ++x) {
                const double r = std::hypot(x + 0.5 - 16.5, y + 0.5 - 16.5);
                const uint32_t pixel = strip.at(33 * k + x, y);
                if (r > 16) { ASSERT_EQ(pixel, kBlack) << x << "," << y; }
                if (r < 14.5) { ASSERT_NE(pixel, kBlack) << x << "," << y; }
            }
        const double a = k * M_PI / 6;
        auto at_radius = [&](double radius, double angle) {
            return strip.at(33 * k + int(16.5 + radius * std::sin(angle)), int(16.5 - radius * std::cos(angle)));
        };
        EXPECT_EQ(at_radius(9, a), kWhite);
        EXPECT_NE(at_radius(9, a + M_PI / 2), kWhite);
        EXPECT_NE(at_radius(9, a + M_PI), kWhite);
        EXPECT_NE(at_radius(9, a - M_PI / 2), kWhite);
    }
    for (uint32_t pixel : mask.pixels) ASSERT_EQ(pixel, argb(1, 1, 1));
}

// The face: the SELECT buttons painted under the IAS/M and HDG windows and the
// unlit AP button in ENGAGE square 2 are the module's own bitmaps; nothing is
// painted under the ALT window, in the mode-light area or inside the windows.
TEST_F(GuidancePanelBitmaps, PanelFace) {
    const core::Bitmap face = bitmap(1000), select = bitmap(3000), ap = bitmap(2900);
    auto same_as = [&](const core::Bitmap& b, int x0, int y0) {
        for (int y = 0; y < b.height; ++y)
            for (int x = 0; x < b.width; ++x)
                if (face.at(x0 + x, y0 + y) != b.at(x, y)) return false;
        return true;
    };
    EXPECT_TRUE(same_as(select, 61, 47));
    EXPECT_TRUE(same_as(select, 237, 47));
    EXPECT_TRUE(same_as(ap, 186, 53));
    struct Box {
        int x, y, w, h;
    };
    const Box black_boxes[] = {
        {400, 49, 43, 17},                                                        // under the ALT window
        {298, 0, 86, 115},                                                        // the mode-light area
        {60, 16, 49, 26}, {230, 17, 49, 26}, {390, 18, 61, 26}, {471, 18, 63, 26}, // the windows
    };
    for (const Box& b : black_boxes)
        for (int y = b.y; y < b.y + b.h; ++y)
            for (int x = b.x; x < b.x + b.w; ++x) ASSERT_EQ(face.at(x, y), kBlack) << x << "," << y;
    // every label and painted item is white or grey, apart from the painted AP button
    for (int y = 0; y < face.height; ++y)
        for (int x = 0; x < face.width; ++x) {
            const bool ap_button = x >= 186 && x < 186 + 23 && y >= 53 && y < 53 + 25;
            if (!ap_button) { ASSERT_TRUE(is_grey(face.at(x, y))) << x << "," << y; }
        }
}

} // namespace
