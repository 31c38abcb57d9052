// The benchmarks' busy frame is busy: from each frame to the next, every
// element of the bundled panel but the gauges' faces shows something new.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "bundled_panel.h"
#include "busy_inputs.h"

namespace {

// What an element shows at 1x after the update: its text, its icon image, a
// slider's place to the nearest pixel, a strip's offset in whole pixels.
std::string shown(const core::PlacedElement& placed) {
    auto pixels = [](double a, double b) { return std::to_string(a) + " " + std::to_string(b); };
    switch (placed.kind) {
    case kString: return placed.text_data();
    case kIcon: return std::to_string(placed.icon_image);
    case kSlider: return pixels(std::floor(placed.slider_x + 0.5), std::floor(placed.slider_y + 0.5));
    case kMovingImage: return pixels(std::floor(placed.offset_x + 1e-6), std::floor(placed.offset_y + 1e-6));
    default: return "";
    }
}

TEST(BusyInputs, EveryElementChangesInEveryFrame) {
    std::ostringstream warnings;
    bench::BundledPanel panel(BUNDLED_PANEL, GAUGES_DIR, 1, FONT_FOLDER, warnings);
    bench::BusyInputs inputs(panel);
    std::vector<std::string> before;
    for (int frame = 0; frame < 400; ++frame) {
        inputs.step();
        panel.panel().cycle();
        std::vector<std::string> now;
        for (const live::PlacedGauge& placed : panel.gauges())
            for (const core::PlacedElement& element : placed.gauge->elements()) now.push_back(shown(element));
        // The guidance panel's callbacks see its module variables one update late.
        for (size_t i = 0; i < now.size() && frame > 2; ++i)
            if (!now[i].empty()) { ASSERT_NE(now[i], before[i]) << "element " << i << " in frame " << frame; }
        before = now;
    }
}

} // namespace
