// A steady-state frame of the bundled panel allocates nothing: every malloc of
// the process is counted while frames are run (update cycle and paint), after
// a first frame in each lighting has made the scaled images and glyphs. The
// busy inputs are set between frames, outside the count.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "allocation_counter.h"
#include "bundled_panel.h"
#include "busy_inputs.h"

namespace {

using render::Lighting;

TEST(FrameAllocations, TheCountSeesAMalloc) {
    static void* (*volatile allocate)(size_t) = std::malloc;
    EXPECT_EQ(bench::allocations_during([] { std::free(allocate(16)); }), 1);
}

TEST(FrameAllocations, NoneInBusyOrIdleFramesByDayAndNightWithFailures) {
    std::ostringstream warnings;
    bench::BundledPanel panel(BUNDLED_PANEL, GAUGES_DIR, 1, FONT_FOLDER, warnings);
    bench::BusyInputs inputs(panel);
    for (Lighting lighting : {Lighting::day, Lighting::night}) {
        inputs.step();
        panel.frame(lighting);
    }
    constexpr int kFrames = 200;
    long counted = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
        if (frame % 4 != 3) inputs.step(); // one idle frame in four
        panel.panel().failures().set(1 + frame / 50 % 2, frame % 50 >= 40);
        Lighting lighting = frame / 25 % 2 ? Lighting::night : Lighting::day;
        counted += bench::allocations_during([&] { panel.frame(lighting); });
    }
    EXPECT_EQ(counted, 0) << counted << " allocations in " << kFrames << " frames";
}

} // namespace
