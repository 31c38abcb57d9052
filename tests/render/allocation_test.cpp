// Painting an installed gauge allocates nothing per frame: every malloc of
// the process is counted while frames are painted, after a first paint in
// each lighting has made the scaled images.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "allocation_counter.h"
#include "core/panel.h"
#include "render/canvas.h"
#include "platform/text.h"
#include "render/gauge_painter.h"

namespace {

using bench::allocations_during;

TEST(Allocations, TheCountSeesAMalloc) {
    static void* (*volatile allocate)(size_t) = malloc;
    EXPECT_EQ(allocations_during([] { free(allocate(16)); }), 1);
}

// Each frame as the panel runs it: the update cycle, then the paint.
TEST(Allocations, AFrameAllocatesNothingOnceTheGaugeIsInstalled) {
    std::ostringstream warnings;
    platform::TextEngine fonts(FONT_FOLDER, warnings);
    core::Panel panel;
    // Every element kind; twice the background's size, so every image is scaled.
    core::Gauge& gauge = panel.load(PROBE_PLAIN, {128, 0});
    render::GaugePainter painter(gauge, fonts);
    render::Canvas canvas(gauge.display_size());
    render::PixelTarget target = canvas.target(0, 0, gauge.display_size());
    // Every variable the frames change is in the store before counting starts.
    for (int32_t id : {0x2D, 0x87, 0x80, 0x67}) panel.variables().set(id, 0);
    panel.variables().set(0x6B, 123);
    panel.cycle();
    painter.paint(target, render::Lighting::day);
    painter.paint(target, render::Lighting::night);

    constexpr int kFrames = 200;
    long frames = allocations_during([&] {
        for (int frame = 0; frame < kFrames; ++frame) {
            panel.variables().set(0x2D, frame % 12);        // knob strip slides
            panel.variables().set(0x87, frame % 9);         // tape slides
            panel.variables().set(0x80, (frame % 7) * 100); // slider moves
            panel.variables().set(0x6B, frame % 360);       // text changes
            panel.variables().set(0x67, frame % 2);         // icon switches
            panel.cycle();
            painter.paint(target, frame % 2 ? render::Lighting::night : render::Lighting::day);
        }
    });
    EXPECT_EQ(frames, 0) << frames << " allocations in " << kFrames << " frames";
}

} // namespace
