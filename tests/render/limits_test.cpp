// What lies far beyond a gauge is drawn only as far as it shows: elements
// placed beyond reach are left out, when installed so or moved there later,
// and a text box far larger than its gauge is sized and drawn for the part of
// it on the gauge.
#include "probe_picture.h"

namespace {

using render_test::ProbePicture;

TEST(Limits, AHugeTextBoxIsSizedForThePartOfItOnTheGauge) {
    // The probe's "8" sits in a 20000 x 20000 box at the gauge's corner, with
    // two images placed beyond reach before it.
    for (int32_t width : {32, 64, 128, 300}) {
        ProbePicture probe(PROBE_FAR, {width, 0});
        probe.paint();
        const int32_t height = probe.gauge.display_size().height;
        int32_t top = height, bottom = -1, left = width, right = -1;
        for (int32_t y = 0; y < height; ++y)
            for (int32_t x = 0; x < width; ++x)
                if (probe.at(x, y) == render_test::kTapeWhite) {
                    top = std::min(top, y), bottom = std::max(bottom, y);
                    left = std::min(left, x), right = std::max(right, x);
                }
        // The digit fills most of the gauge's height, centred on it.
        ASSERT_GE(bottom, 0) << width << ": no digit drawn";
        EXPECT_GT(bottom - top + 1, height / 2) << width;
        EXPECT_NEAR((left + right) / 2.0, width / 2.0, width / 10.0) << width;
        EXPECT_NEAR((top + bottom) / 2.0, height / 2.0, height / 5.0) << width;
        EXPECT_EQ(probe.at(0, height - 1), render_test::kFace) << width; // the face around it
    }
}

TEST(Limits, AnElementMovedBeyondReachAfterItsUpdateIsLeftOutOfThePicture) {
    // Moved after the update that checked it, as a module's draw routine
    // may: the picture is prepared from where it is now.
    for (int32_t x : {50, INT32_MAX - 1}) {
        SCOPED_TRACE(x);
        ProbePicture probe(PROBE_FAR_MOVE);
        probe.panel.cycle();
        probe.gauge.element(1)->element->x = x;
        probe.paint_as_is();
        EXPECT_TRUE(probe.box_is({51, 31, 6, 6}, x == 50 ? render_test::kSliderBlue : render_test::kFace));
    }
}

} // namespace
