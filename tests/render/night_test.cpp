// At night elements lit with the panel lights (image flag bit 2) take the
// panel-light tint and the others are dimmed; by day nothing changes.
#include <gtest/gtest.h>

#include "probe_picture.h"

namespace render_test {
namespace {

int red(render::Rgb c) { return (c >> 16) & 0xFF; }
int green(render::Rgb c) { return (c >> 8) & 0xFF; }
int blue(render::Rgb c) { return c & 0xFF; }

TEST(Night, LitElementsAreTintedAndTheOthersDimmed) {
    ProbePicture probe(PROBE_PLAIN);
    probe.set(0x87, 8); // the tape shows its white half
    probe.paint(render::Lighting::day);
    render::Rgb face_day = probe.at(20, 4), tape_day = probe.at(41, 5), slider_day = probe.at(53, 33);
    ASSERT_EQ(face_day, kFace);
    ASSERT_EQ(tape_day, kTapeWhite);
    ASSERT_EQ(slider_day, kSliderBlue);

    probe.paint(render::Lighting::night);
    // Root (flags 5) and tape (flags 6) are lit: warm, red kept, blue lowered most.
    for (auto [day, night] : {std::pair{face_day, probe.at(20, 4)}, {tape_day, probe.at(41, 5)}}) {
        SCOPED_TRACE(ProbePicture::hex(night));
        EXPECT_EQ(red(night), red(day));
        EXPECT_LT(green(night), green(day));
        EXPECT_LT(blue(night) * green(day), green(night) * blue(day));
    }
    // The slider (flags 3) is not lit: dimmed to between a third and a half,
    // dark but still readable on a dark panel.
    render::Rgb slider_night = probe.at(53, 33);
    EXPECT_GT(blue(slider_night) * 3, blue(slider_day));
    EXPECT_LT(blue(slider_night) * 2, blue(slider_day));
    // Transparency does not change at night.
    EXPECT_TRUE(probe.box_is({0, 0, 8, 8}, kUnpainted));

    probe.paint(render::Lighting::day);
    EXPECT_EQ(probe.at(53, 33), kSliderBlue);
}

// White under the panel lights stays more than twice as bright as white left unlit.
TEST(Night, LitAndUnlitStayApart) {
    auto brightness = [](render::Rgb c) { return red(c) + green(c) + blue(c); };
    render::Rgb lit = render::colour_filter(render::Lighting::night, true).apply(0xFFFFFF);
    render::Rgb unlit = render::colour_filter(render::Lighting::night, false).apply(0xFFFFFF);
    EXPECT_GT(brightness(lit), 2 * brightness(unlit));
}

} // namespace
} // namespace render_test
