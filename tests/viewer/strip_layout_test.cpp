// The strip fitted to its window: readable line heights, at most a third of
// the window's height, never fewer than two lines, lines cut at a word.
#include <gtest/gtest.h>

#include "viewer/strip_layout.h"

namespace {

using viewer::strip_layout;

TEST(StripLayout, SizedToTheWindowWithinReadableBounds) {
    struct Case {
        int32_t width, height;
        int32_t line_height;
        int lines;
    };
    // Doubling 700 x 495 changes nothing: 16 pixels and 7 lines are already the most used here. In
    // the smaller windows the line height stays at 11 and the line count gives way.
    for (const Case& c : {Case{700, 495, 16, 7}, Case{1400, 990, 16, 7}, Case{350, 250, 11, 6},
                          Case{234, 155, 11, 3}, Case{120, 90, 11, 2}}) {
        SCOPED_TRACE(::testing::Message() << c.width << " x " << c.height);
        viewer::StripLayout layout = strip_layout({c.width, c.height}, true);
        EXPECT_EQ(layout.line_height, c.line_height);
        EXPECT_EQ(layout.lines, c.lines);
        EXPECT_EQ(layout.height, c.lines * c.line_height + viewer::kStripPadding);
        // The 90-pixel window is exempt: a third of it is 30 pixels, and two lines of 11 plus
        // padding come first.
        if (c.height >= 155) { EXPECT_LE(layout.height * 3, c.height) << "a third of the window at most"; }
    }
    EXPECT_EQ(strip_layout({700, 495}, false).height, 0) << "hidden";
}

TEST(StripLayout, MinimumWindowHoldsAThirdOfThePanelAndTwoLines) {
    platform::WindowSize minimum = viewer::minimum_window({700, 375});
    EXPECT_EQ(minimum.width, 233);
    viewer::StripLayout layout = strip_layout(minimum, true);
    EXPECT_GE(layout.lines, 2);
    // With the strip shown, the height left over must still hold the 375-pixel panel at a third of
    // its size, 125 pixels.
    EXPECT_GE(minimum.height - layout.height, 375 / 3);
}

// Each character 5 pixels wide.
int32_t five_each(std::string_view text) { return static_cast<int32_t>(text.size()) * 5; }

TEST(StripLayout, LinesAreCutAfterAWord) {
    struct Case {
        const char* text;
        int32_t width;
        const char* fitted;
    };
    // At 5 pixels a character the dots count towards the width: 100 pixels hold exactly 17
    // characters and "...". At 60, keeping HDG would need 70, so the cut falls back a word. At 30
    // not even the first word fits and it is cut inside; at 10 the dots are returned although they
    // take 15.
    for (const Case& c : {Case{"0x10157 HDG knob, right half", 200, "0x10157 HDG knob, right half"},
                          Case{"0x10157 HDG knob, right half", 100, "0x10157 HDG knob,..."},
                          Case{"0x10157 HDG knob, right half", 60, "0x10157..."},
                          Case{"0x10157 HDG knob, right half", 30, "0x1..."},
                          Case{"0x10157 HDG", 10, "..."}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(viewer::fit_to_width(c.text, c.width, five_each), c.fitted);
    }
}

} // namespace
