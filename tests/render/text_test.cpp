// The probe's HDG-like window: "%03d" of variable 0x6B in bold Courier New
// (Liberation Mono), colour RGB(255, 169, 67) on black, box 40 x 20 at (10, 12),
// text format 0x25.
#include <gtest/gtest.h>

#include "probe_picture.h"

namespace render_test {
namespace {

constexpr render::Rgb kTextColour = 0xFFA943;

// Where the text's pixels lie: every pixel that is not the black background.
struct Ink {
    int32_t left = INT32_MAX, right = INT32_MIN, top = INT32_MAX, bottom = INT32_MIN;
    int exact = 0; // pixels fully in the text colour
    double centre_x() const { return (left + right + 1) / 2.0; }
    double centre_y() const { return (top + bottom + 1) / 2.0; }
};

Ink ink_in(const ProbePicture& probe, render::PixelBox box) {
    Ink ink;
    for (int32_t y = box.y; y < box.y + box.height; ++y)
        for (int32_t x = box.x; x < box.x + box.width; ++x) {
            render::Rgb c = probe.at(x, y);
            if (c == kBlack) continue;
            ink.left = std::min(ink.left, x);
            ink.right = std::max(ink.right, x);
            ink.top = std::min(ink.top, y);
            ink.bottom = std::max(ink.bottom, y);
            if (c == kTextColour) ++ink.exact;
        }
    return ink;
}

TEST(Text, IsCentredInItsBoxInItsColour) {
    for (int32_t width : {64, 128}) {
        SCOPED_TRACE(width);
        ProbePicture probe(PROBE_PLAIN, {width, 0});
        probe.set(0x6B, 123);
        probe.paint();
        ASSERT_STREQ(probe.gauge.element(1)->text_data(), "123");
        int32_t k = width / 64;
        render::PixelBox box = {10 * k, 12 * k, 40 * k, 20 * k};
        Ink ink = ink_in(probe, box);
        EXPECT_GT(ink.exact, 10 * k * k);
        EXPECT_NEAR(ink.centre_x(), box.x + box.width / 2.0, 1.5 * k);
        EXPECT_NEAR(ink.centre_y(), box.y + box.height / 2.0, 1.5 * k);
        // Three digits of a box sized for three: most of the width, well inside the box.
        EXPECT_GT(ink.right - ink.left + 1, box.width / 2);
        EXPECT_GT(ink.left, box.x);
        EXPECT_LT(ink.right, box.x + box.width - 1);
        EXPECT_TRUE(probe.box_is({box.x, box.y, box.width, 1}, kBlack)); // background colour, top row
    }
}

TEST(Text, WiderThanItsBoxIsDrawnSmallerToFit) {
    ProbePicture probe(PROBE_PLAIN);
    probe.set(0x6B, 123);
    probe.paint();
    Ink three = ink_in(probe, {10, 12, 40, 20});
    probe.set(0x6B, 1234567);
    probe.paint();
    ASSERT_STREQ(probe.gauge.element(1)->text_data(), "1234567");
    Ink seven = ink_in(probe, {10, 12, 40, 20});
    // Seven digits where three fit: about 3/7 of the height, centred, within the box.
    int32_t height_three = three.bottom - three.top + 1, height_seven = seven.bottom - seven.top + 1;
    EXPECT_LT(height_seven * 10, height_three * 6);
    EXPECT_GT(height_seven * 10, height_three * 3);
    EXPECT_GT(seven.right - seven.left + 1, 34);
    EXPECT_NEAR(seven.centre_x(), 30, 1.5);
    EXPECT_NEAR(seven.centre_y(), 22, 1.5);
}

TEST(Text, EmptyTextLeavesTheBoxInItsBackground) {
    ProbePicture probe(PROBE_PLAIN);
    probe.paint_as_is(); // before any update: an empty buffer
    EXPECT_TRUE(probe.box_is({10, 12, 40, 20}, kBlack));
}

// The strip measures its lines by ink_of: it must agree with what
// rasterise draws, whatever the layout, including a text drawn smaller to fit.
TEST(Text, MeasuredInkIsTheDrawnInk) {
    struct Case {
        platform::TextBoxShape shape;
        const char* text;
    };
    constexpr uint32_t kCentred = 0x25, kRight = 0x22, kLeft = 0x20;
    const Case cases[] = {
        {{40, 20, 3, kCentred}, "123"},
        {{40, 20, 3, kRight}, "1"},
        {{40, 20, 3, kLeft}, ""},
        {{40, 20, 3, kCentred}, "a text far wider than its box"},
        {{4096, 12, 1, 0}, "day   failures: none   aircraft 5000 ft 250 kt +0 fpm"},
        {{0, 12, 1, 0}, "no box"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto box = test_fonts().open_box({"Arial"}, c.shape);
        platform::CoverageMask mask;
        box->rasterise(c.text, mask);
        platform::Rect measured = box->ink_of(c.text);
        EXPECT_EQ(measured.x, mask.ink.x);
        EXPECT_EQ(measured.y, mask.ink.y);
        EXPECT_EQ(measured.width, mask.ink.width);
        EXPECT_EQ(measured.height, mask.ink.height);
    }
}

} // namespace
} // namespace render_test
