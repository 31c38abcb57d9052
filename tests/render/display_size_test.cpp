// A gauge shown at half width: the picture, the background record the module
// reads and the mouse positions its handlers see are all in displayed pixels.
#include <gtest/gtest.h>

#include "probe_picture.h"

namespace render_test {
namespace {

TEST(DisplaySize, HalfWidthGaugeIsDrawnAndReportedAtHalfSize) {
    ProbePicture probe(PROBE_FULL, {32, 0});
    ASSERT_EQ(probe.gauge.display_size(), (core::Size{32, 24}));
    const auto& root = probe.gauge.element(0)->as<StaticImageElement>();
    ASSERT_NE(root.loaded_image, nullptr);
    EXPECT_EQ(root.loaded_image->width, 32);
    EXPECT_EQ(root.loaded_image->height, 24);

    probe.paint();
    EXPECT_EQ(probe.canvas->size(), (core::Size{32, 24}));
    EXPECT_TRUE(probe.box_is({0, 0, 4, 4}, kUnpainted)); // the black 8 x 8 corner, halved
    EXPECT_TRUE(probe.box_is({4, 0, 28, 4}, kFace));

    // The lever area (40, 0, 24, 24) is (20, 0, 12, 12) displayed; its handler
    // sends (H - y) * 1000 / H with H from the background record.
    probe.panel.events().take();
    probe.gauge.press(25, 6);
    probe.gauge.release();
    std::vector<core::KeyEvent> events = probe.panel.events().take();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0], (core::KeyEvent{0x103, (24 - 6) * 1000 / 24}));
}

TEST(DisplaySize, ResizedGaugeIsRedrawnAtItsNewSize) {
    ProbePicture probe(PROBE_PLAIN);
    probe.paint();
    probe.gauge.set_display_size({128, 0});
    probe.canvas = std::make_unique<render::Canvas>(probe.gauge.display_size());
    probe.paint();
    EXPECT_TRUE(probe.box_is({0, 0, 16, 16}, kUnpainted));
    EXPECT_TRUE(probe.box_is({102, 62, 12, 12}, kSliderBlue)); // slider (50, 30), inside its black corners
}

} // namespace
} // namespace render_test
