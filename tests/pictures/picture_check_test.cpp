// The picture comparison: exact outside text boxes; inside them a text drawn
// by another rasteriser (other coverage, a pixel over) passes, and ink of
// another colour, a missing text or a text moved across its box does not.
#include <gtest/gtest.h>

#include <functional>

#include "scenario/picture_check.h"

namespace {

using scenario::Picture;

constexpr uint32_t kBlack = 0xFF000000, kAmber = 0xFFFFB700, kGreen = 0xFF00FF00, kGrey = 0xFF808080;
const platform::Rect kTextBox{2, 2, 16, 8};

uint32_t blend(uint32_t ink, double coverage) {
    auto channel = [&](int shift) { return uint32_t(((ink >> shift) & 0xFF) * coverage + 0.5) << shift; };
    return 0xFF000000 | channel(16) | channel(8) | channel(0);
}

// A grey panel with a black text box holding a "glyph": a bar of full ink
// with antialiased edges, at column `left`, its edges at `edge` coverage.
Picture panel(uint32_t ink = kAmber, int32_t left = 6, double edge = 0.5, double full = 1.0) {
    Picture p(20, 12);
    for (int32_t y = 0; y < p.height; ++y)
        for (int32_t x = 0; x < p.width; ++x) p.row(y)[x] = kGrey;
    for (int32_t y = kTextBox.y; y < kTextBox.y + kTextBox.height; ++y)
        for (int32_t x = kTextBox.x; x < kTextBox.x + kTextBox.width; ++x) p.row(y)[x] = kBlack;
    for (int32_t y = 4; y < 8; ++y) {
        p.row(y)[left - 1] = blend(ink, edge);
        p.row(y)[left] = p.row(y)[left + 1] = blend(ink, full);
        p.row(y)[left + 2] = blend(ink, edge);
    }
    return p;
}

TEST(PictureCheck, TextsComparedByTheirColoursAndPlaceEverythingElseExactly) {
    const std::vector<platform::Rect> texts{kTextBox};
    struct Case {
        const char* what;
        Picture actual;
        std::vector<platform::Rect> boxes;
        int64_t differing;
    };
    Picture one_pixel = panel();
    one_pixel.row(0)[19] = 0xFF818080;
    const Case cases[] = {
        {"the same picture", panel(), texts, 0},
        {"one pixel outside the text, a step off", one_pixel, texts, 1},
        {"the text rasterised another way: other coverage, a pixel over", panel(kAmber, 7, 0.3, 0.8), texts, 0},
        {"the same, where the text is not checked", panel(kAmber, 7, 0.3, 0.8), {}, 20},
        {"the text's ink in another colour", panel(kGreen), texts, 16},
        {"the text drawn at the other end of its box", panel(kAmber, 14), texts, 32},
    };
    for (const Case& c : cases) {
        scenario::PictureDifference d = scenario::compare_pictures(panel(), c.actual, c.boxes);
        EXPECT_EQ(d.count, c.differing) << c.what;
        ASSERT_EQ(d.marked.width, 20);
        if (c.differing == 0) continue;
        EXPECT_EQ(d.marked.at(d.x, d.y), 0xFFFF00FFu) << c.what << ": the first difference is marked";
        EXPECT_NE(d.expected, d.got) << c.what;
    }
    scenario::PictureDifference d = scenario::compare_pictures(panel(), one_pixel, texts);
    EXPECT_EQ(d.x, 19);
    EXPECT_EQ(d.y, 0);
    EXPECT_EQ(d.expected, kGrey);
    EXPECT_EQ(d.got, 0xFF818080u);
}

TEST(PictureCheck, AMissingTextFails) {
    Picture blank = panel();
    for (int32_t y = 4; y < 8; ++y)
        for (int32_t x = 5; x < 9; ++x) blank.row(y)[x] = kBlack;
    EXPECT_GT(scenario::compare_pictures(panel(), blank, std::vector<platform::Rect>{kTextBox}).count, 0);
}

} // namespace
