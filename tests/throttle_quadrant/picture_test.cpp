// The quadrant as the renderer draws it: the knobs where the lever positions
// put them, over a background that draws nothing.
#include <gtest/gtest.h>

#include <iostream>

#include "core/panel.h"
#include "render/canvas.h"
#include "render/gauge_painter.h"

namespace {

constexpr render::Rgb kPanelBlue = 0x3060A0;

class QuadrantPicture : public ::testing::Test {
protected:
    QuadrantPicture() : fonts_(FONT_FOLDER, std::cerr) {}
    void SetUp() override { gauge_ = &panel_.load(QUADRANT_MODULE); }

    // The gauge drawn over a blue panel with the two lever positions set.
    std::unique_ptr<render::Canvas> draw(double engine1, double engine2) {
        panel_.variables().set(0x80, engine1);
        panel_.variables().set(0xA3, engine2);
        gauge_->update();
        auto canvas = std::make_unique<render::Canvas>(gauge_->display_size());
        canvas->fill(kPanelBlue);
        render::GaugePainter(*gauge_, fonts_).paint(*canvas, render::Lighting::day);
        return canvas;
    }

    // The first and last rows of a column that show a knob (neither blue nor black).
    static std::pair<int, int> knob_rows(const render::Canvas& canvas, int column) {
        int first = -1, last = -1;
        for (int y = 0; y < canvas.size().height; ++y) {
            const render::Rgb pixel = canvas.pixel(column, y);
            if (pixel == kPanelBlue || pixel == 0) continue;
            if (first < 0) first = y;
            last = y;
        }
        return {first, last};
    }

    core::Panel panel_;
    core::Gauge* gauge_ = nullptr;
    platform::TextEngine fonts_;
};

// Column 4 of each knob: its straight left side, from the knob's top row to its bottom row.
constexpr int kEngine1Column = 4;
constexpr int kEngine2Column = 67 + 4;

TEST_F(QuadrantPicture, KnobsAtRestStandAtRow65) {
    auto canvas = draw(0, 0);
    EXPECT_EQ(knob_rows(*canvas, kEngine1Column), std::pair(65, 109));
    EXPECT_EQ(knob_rows(*canvas, kEngine2Column), std::pair(65, 109));
}

TEST_F(QuadrantPicture, LeverPosition10000RaisesAKnobToAboutRow9Point7) {
    auto canvas = draw(10000, 0);
    const auto [top, bottom] = knob_rows(*canvas, kEngine1Column);
    EXPECT_NEAR(top, 65 - 55.31, 1.0);
    EXPECT_EQ(bottom - top, 44);
    EXPECT_EQ(knob_rows(*canvas, kEngine2Column), std::pair(65, 109));

    canvas = draw(0, 10000);
    EXPECT_EQ(knob_rows(*canvas, kEngine1Column), std::pair(65, 109));
    EXPECT_NEAR(knob_rows(*canvas, kEngine2Column).first, 65 - 55.31, 1.0);
}

// Outside the two knobs' boxes the panel shows through.
TEST_F(QuadrantPicture, BackgroundDrawsNothing) {
    auto canvas = draw(0, 0);
    for (int y = 0; y < 195; ++y)
        for (int x = 0; x < 130; ++x) {
            const bool in_knob_rows = y >= 65 && y <= 109;
            const bool in_knob_columns = x <= 62 || x >= 67;
            if (in_knob_rows && in_knob_columns) continue;
            ASSERT_EQ(canvas->pixel(x, y), kPanelBlue) << x << "," << y;
        }
}

} // namespace
