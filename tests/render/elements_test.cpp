// Each element kind of probe_plain painted at its place: transparency, erase,
// slider movement, icon images, moving images held to their ranges and a
// knob strip's frames at several display sizes.
#include <gtest/gtest.h>

#include "probe_picture.h"

namespace render_test {
namespace {

using render::PixelBox;

TEST(Elements, TransparentRootLeavesItsPureBlackUndrawn) {
    ProbePicture probe(PROBE_PLAIN);
    probe.paint();
    // The background's black 8 x 8 corner shows what was under the gauge.
    EXPECT_TRUE(probe.box_is({0, 0, 8, 8}, kUnpainted));
    EXPECT_TRUE(probe.box_is({8, 0, 8, 8}, kFace));
    EXPECT_TRUE(probe.box_is({0, 8, 8, 4}, kFace));
}

TEST(Elements, ErasedTransparentSliderShowsWhatLiesBeneathItsBlackCorners) {
    ProbePicture probe(PROBE_PLAIN);
    probe.set(0x80, 0);
    probe.paint();
    // Flags 3: erasing restores what lies beneath, then pure black is left out.
    for (auto [x, y] : {std::pair{50, 30}, {57, 30}, {50, 37}, {57, 37}}) EXPECT_EQ(probe.at(x, y), kFace);
    EXPECT_TRUE(probe.box_is({51, 31, 6, 6}, kSliderBlue));
}

TEST(Elements, SliderMovesByValueTimesScaleRoundedToThePixel) {
    struct Case {
        double value;
        int32_t top; // y of the slider's top row: 30 + value * -0.01
    };
    for (Case c : {Case{0, 30}, {1000, 20}, {-450, 35}, {-449, 34}, {2000, 10}}) {
        SCOPED_TRACE(c.value);
        ProbePicture probe(PROBE_PLAIN);
        probe.set(0x80, c.value);
        probe.paint();
        EXPECT_TRUE(probe.box_is({51, c.top, 6, 8}, kSliderBlue));
        EXPECT_EQ(probe.at(50, c.top), kFace); // a black corner, left undrawn
        EXPECT_EQ(probe.at(51, c.top - 1), kFace);
        EXPECT_EQ(probe.at(51, c.top + 8), kFace);
    }
}

TEST(Elements, IconShowsImageNumberValueHeldToItsImages) {
    struct Case {
        double value;
        render::Rgb colour;
    };
    for (Case c : {Case{0, kIconRed}, {1, kIconGreen}, {5, kIconGreen}, {-2, kIconRed}, {0.9, kIconRed}}) {
        SCOPED_TRACE(c.value);
        ProbePicture probe(PROBE_PLAIN);
        probe.set(0x67, c.value);
        probe.paint();
        EXPECT_TRUE(probe.box_is({2, 36, 8, 8}, c.colour));
    }
}

TEST(Elements, TapeSlidesBehindItsWindowHeldToItsRange) {
    // Tape 4 x 16 (rows 0-7 black, 8-15 white) behind a 4 x 8 window at
    // (40, 2); the callback doubles the value and the range is 0 to 16, so
    // the travel of 8 rows is value * 2 / 16 * 8 = value rows.
    struct Case {
        double value;
        int32_t black_rows;
    };
    // At its own size, twice it and one and a half times it, where a tape row
    // shows in several window rows.
    for (int32_t width : {64, 128, 96})
        for (Case c : {Case{-3, 8}, {0, 8}, {3, 5}, {8, 0}, {100, 0}}) {
            SCOPED_TRACE(testing::Message() << "width " << width << ", value " << c.value);
            ProbePicture probe(PROBE_PLAIN, {width, 0});
            probe.set(0x87, c.value);
            probe.paint();
            render::DisplayScale scale = render::DisplayScale::of({64, 48}, probe.gauge.display_size());
            EXPECT_TRUE(probe.box_is(render::displayed_box(scale, 40, 2, 4, c.black_rows), kBlack));
            EXPECT_TRUE(probe.box_is(render::displayed_box(scale, 40, 2 + c.black_rows, 4, 8 - c.black_rows),
                                     kTapeWhite));
            // nothing of the strip below the window
            EXPECT_TRUE(probe.box_is(render::displayed_box(scale, 40, 10, 4, 2), kFace));
        }
}

TEST(Elements, KnobStripShowsFrameKAtEverySize) {
    // Twelve 8-pixel frames behind an 8 x 8 window at (20, 36), range 0 to 11.
    for (int32_t width : {64, 128, 40}) {
        for (int k = 0; k < 12; ++k) {
            SCOPED_TRACE(testing::Message() << "width " << width << ", frame " << k);
            ProbePicture probe(PROBE_PLAIN, {width, 0});
            probe.set(0x2D, k);
            probe.paint();
            render::DisplayScale scale = render::DisplayScale::of({64, 48}, probe.gauge.display_size());
            EXPECT_TRUE(probe.box_is(render::displayed_box(scale, 20, 36, 8, 8), knob_frame(k)));
        }
    }
}

TEST(Elements, KnobBeyondItsRangeShowsItsEndFrames) {
    for (auto [value, frame] : {std::pair{-4.0, 0}, {11.5, 11}, {400.0, 11}}) {
        SCOPED_TRACE(value);
        ProbePicture probe(PROBE_PLAIN);
        probe.set(0x2D, value);
        probe.paint();
        EXPECT_TRUE(probe.box_is({20, 36, 8, 8}, knob_frame(frame)));
    }
}

TEST(Elements, KilledGaugePaintsNothingAndPaintsAgainOnceReinstalled) {
    ProbePicture probe(PROBE_PLAIN);
    probe.paint();
    probe.gauge.kill();
    probe.paint_as_is();
    EXPECT_TRUE(probe.box_is({0, 0, 64, 48}, kUnpainted));
    probe.gauge.install();
    probe.gauge.initialize();
    probe.set(0x67, 1);
    probe.paint();
    EXPECT_TRUE(probe.box_is({2, 36, 8, 8}, kIconGreen));
    EXPECT_TRUE(probe.box_is({8, 0, 8, 8}, kFace));
}

} // namespace
} // namespace render_test
