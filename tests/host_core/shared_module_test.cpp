// One module file placed several times in a panel: bound once, each placement
// its own gauge with its own display size, images and text buffers, while the
// module's own state (its knob counter, its records) is one copy.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/panel.h"

namespace {

using namespace core;

const std::string full_path = TEST_MODULES_DIR "/probe_full.gau";
const std::string plain_path = TEST_MODULES_DIR "/probe_plain.gau";

TEST(SharedModule, EachPlacementsHandlerSeesItsOwnBackgroundSize) {
    Panel panel;
    Gauge& large = panel.load(full_path, {64, 0});
    Gauge& small = panel.load(full_path, {32, 0});
    EXPECT_EQ(&large.module(), &small.module());
    // The lever's handler reads the background record's height: 48 and 24.
    large.press(52, 6); // (48 - 6) * 1000 / 48
    large.release();
    small.press(26, 3); // (24 - 3) * 1000 / 24
    small.release();
    EXPECT_EQ(panel.events().take(), (std::vector<KeyEvent>{{0x103, 875}, {0x103, 875}}));
}

TEST(SharedModule, ThePlacementsShareTheModulesKnobCounter) {
    Panel panel;
    Gauge& first = panel.load(full_path);
    Gauge& second = panel.load(full_path, {32, 0});
    first.press(26, 40); // the knob's right half: one frame on
    first.release();
    panel.cycle();
    EXPECT_EQ(first.element(1)->value_x, 1.0);
    EXPECT_EQ(second.element(1)->value_x, 1.0);
}

TEST(SharedModule, EachPlacementKeepsItsTextAndOutlivesTheOther) {
    Panel panel;
    panel.variables().set(0x6B, 42);
    Gauge& first = panel.load(plain_path);
    Gauge& second = panel.load(plain_path, {32, 0});
    panel.cycle();
    EXPECT_STREQ(first.element(1)->text_data(), "042");
    EXPECT_STREQ(second.element(1)->text_data(), "042");
    panel.remove(second);
    panel.variables().set(0x6B, 7);
    panel.cycle();
    EXPECT_STREQ(first.element(1)->text_data(), "007");
}

} // namespace
