// The bundled panel, and larger ones of the benchmarks (40 gauges, whose busy
// frames change hundreds of boxes), painted frame by frame, only what changed each time,
// against a whole paint of the same frame: every pixel alike through busy and
// idle frames, by night, under both failure keys, with a gauge grown over its
// neighbour and shrunk back, grown under its neighbours, and with gauges
// killed and installed again.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "bundled_panel.h"
#include "busy_inputs.h"

namespace {

using render::Lighting;

// The first pixel where the two canvases differ, or success.
testing::AssertionResult same_pixels(const render::Canvas& got, const render::Canvas& want) {
    for (int32_t y = 0; y < want.size().height; ++y) {
        const uint32_t* a = got.row(y);
        const uint32_t* b = want.row(y);
        for (int32_t x = 0; x < want.size().width; ++x)
            if (a[x] != b[x]) {
                char text[96];
                std::snprintf(text, sizeof text, "pixel (%d, %d) is 0x%08X, a whole paint gives 0x%08X", x, y, a[x],
                              b[x]);
                return testing::AssertionFailure() << text;
            }
    }
    return testing::AssertionSuccess();
}

// The bundled panel's own painter paints only what changed, over what it
// keeps of the panel's static images; the reference paints each frame whole
// without a panel painter: the background, then each gauge's own painter at
// its place.
struct RepaintCase {
    const char* name;
    std::string panel_file; // of one window
    int32_t scale;
};

void PrintTo(const RepaintCase& c, std::ostream* out) { *out << c.name; }

class Repaint : public testing::TestWithParam<RepaintCase> {
protected:
    Repaint()
        : fonts(FONT_FOLDER, warnings),
          panel(GetParam().panel_file, GAUGES_DIR, GetParam().scale, FONT_FOLDER, warnings),
          inputs(panel), whole(panel.canvas().size()) {
        for (const live::PlacedGauge& placed : panel.gauges())
            gauge_painters.push_back(std::make_unique<render::GaugePainter>(*placed.gauge, fonts));
    }

    void paint_whole(Lighting lighting) {
        whole.fill(render::colour_filter(lighting, false).apply(panel.background()));
        for (size_t i = 0; i < gauge_painters.size(); ++i) {
            const live::PlacedGauge& placed = panel.gauges()[i];
            render::PixelTarget target = whole.target(placed.x, placed.y, placed.gauge->display_size());
            gauge_painters[i]->refresh(lighting);
            gauge_painters[i]->draw(target);
        }
    }

    // Runs `frames` frames, each after `change(frame)`, and compares every one.
    // A frame of `paint_only` paints without the update cycle.
    void run(int frames, const std::function<Lighting(int)>& change) {
        for (int frame = 0; frame < frames; ++frame) {
            Lighting lighting = change(frame);
            if (paint_only) panel.painter().paint(panel.canvas(), lighting);
            else panel.frame(lighting);
            paint_whole(lighting);
            ASSERT_TRUE(same_pixels(panel.canvas(), whole)) << "frame " << frame;
        }
    }

    std::ostringstream warnings;
    platform::TextEngine fonts;
    bench::BundledPanel panel;
    bench::BusyInputs inputs;
    std::vector<std::unique_ptr<render::GaugePainter>> gauge_painters;
    render::Canvas whole;
    bool paint_only = false;
};

TEST_P(Repaint, BusyAndIdleFramesByDayAndNight) {
    run(60, [&](int frame) {
        if (frame % 7 < 5) inputs.step(); // two idle frames in seven
        return frame / 20 == 1 ? Lighting::night : Lighting::day;
    });
}

TEST_P(Repaint, FailuresComingAndGoing) {
    core::ActiveFailures& failures = panel.panel().failures();
    run(40, [&](int frame) {
        inputs.step();
        // Key 1 blanks the displays, key 2 blanks some and freezes the levers.
        failures.set(1, frame >= 5 && frame < 15);
        failures.set(2, frame >= 10 && frame < 30);
        return Lighting::day;
    });
}

// Key 1 only blanks, so a painter made afresh, which has no frozen picture to
// remember, shows what the panel must show.
TEST_P(Repaint, ABlankingFailureSwitchedWhileNothingElseChanges) {
    core::ActiveFailures& failures = panel.panel().failures();
    inputs.step();
    panel.frame();
    for (bool on : {true, false}) {
        SCOPED_TRACE(on ? "key 1 on" : "key 1 off");
        failures.set(1, on);
        panel.frame();
        render::PanelPainter fresh(fonts, panel.background());
        for (const live::PlacedGauge& placed : panel.gauges()) fresh.add(*placed.gauge, placed.x, placed.y);
        fresh.paint(whole, Lighting::day);
        ASSERT_TRUE(same_pixels(panel.canvas(), whole));
    }
}

TEST_P(Repaint, AGaugeGrownOverItsNeighbourAndShrunkBack) {
    core::Gauge& course = panel.gauge("KORVcrs");
    core::Size size = course.display_size();
    run(12, [&](int frame) {
        inputs.step();
        if (frame == 3) course.set_display_size({size.width * 2, 0}); // over the throttle quadrant
        if (frame == 8) course.set_display_size({size.width, size.height});
        return Lighting::day;
    });
}

// The engine display, painted before the standby indicator and the course
// selector, grown under their faces: each frame's changes to its tapes and
// texts stay covered where those faces are opaque.
TEST_P(Repaint, AGaugeGrownUnderItsNeighbours) {
    core::Gauge& engines = panel.gauge("VANTOR_MIRDOLA");
    core::Size size = engines.display_size();
    run(8, [&](int frame) {
        inputs.step();
        if (frame == 2) engines.set_display_size({size.width * 2, 0});
        if (frame == 6) engines.set_display_size({size.width, size.height});
        return Lighting::day;
    });
}

// The throttle quadrant, whose face is clear but for its levers, and the
// course selector, whose face shows.
TEST_P(Repaint, GaugesKilledAndInstalledAgain) {
    core::Gauge* killed[] = {&panel.gauge("TWIN_THROTTLES"), &panel.gauge("KORVcrs")};
    run(12, [&](int frame) {
        // Killed, their boxes show the panel's background; no cycle runs a
        // killed gauge, nor does a click reach it.
        for (core::Gauge* gauge : killed) {
            if (frame == 3) gauge->kill();
            if (frame == 7) {
                gauge->install();
                gauge->initialize();
            }
        }
        paint_only = frame >= 3 && frame < 7;
        if (!paint_only) inputs.step();
        return Lighting::day;
    });
}

INSTANTIATE_TEST_SUITE_P(Panels, Repaint,
                         testing::Values(RepaintCase{"bundled_1x", BUNDLED_PANEL, 1},
                                         RepaintCase{"bundled_2x", BUNDLED_PANEL, 2},
                                         RepaintCase{"forty_gauges", BENCH_PANELS "/own_sizes_x8.cfg", 1},
                                         RepaintCase{"forty_gauges_at_75_percent", BENCH_PANELS "/widths_75_x8.cfg", 1}),
                         [](const testing::TestParamInfo<RepaintCase>& info) { return std::string(info.param.name); });

} // namespace
