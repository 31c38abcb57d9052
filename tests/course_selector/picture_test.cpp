// The course selector as the renderer draws it: the knob window at x 18..50,
// rows 76..108 shows the strip frame the counter names.
#include <gtest/gtest.h>

#include <iostream>

#include "core/panel.h"
#include "render/canvas.h"
#include "render/gauge_painter.h"

namespace {

class CourseSelectorPicture : public ::testing::Test {
protected:
    CourseSelectorPicture() : fonts_(FONT_FOLDER, std::cerr) {}
    void SetUp() override { gauge_ = &panel_.load(KORVCRS_MODULE); }

    std::unique_ptr<render::Canvas> draw() {
        gauge_->update();
        auto canvas = std::make_unique<render::Canvas>(gauge_->display_size());
        canvas->fill(0);
        render::GaugePainter(*gauge_, fonts_).paint(*canvas, render::Lighting::day);
        return canvas;
    }

    // Every knob pixel of strip frame k appears in the window; the black around it stays black.
    void expect_knob_frame(const render::Canvas& canvas, int k) {
        const core::Bitmap& strip = gauge_->element(2)->images[0];
        for (int y = 0; y < 33; ++y)
            for (int x = 0; x < 33; ++x)
                ASSERT_EQ(canvas.pixel(18 + x, 76 + y), strip.at(33 * k + x, y) & 0xFFFFFF)
                    << "frame " << k << " at " << x << "," << y;
    }

    core::Panel panel_;
    core::Gauge* gauge_ = nullptr;
    platform::TextEngine fonts_;
};

TEST_F(CourseSelectorPicture, KnobShowsTheFrameOfItsCounter) {
    expect_knob_frame(*draw(), 0);
    for (int i = 0; i < 3; ++i) gauge_->press(50, 92), gauge_->release();
    expect_knob_frame(*draw(), 3);
    gauge_->press(17, 92), gauge_->release();
    gauge_->press(17, 92), gauge_->release();
    gauge_->press(17, 92), gauge_->release();
    gauge_->press(17, 92), gauge_->release();
    expect_knob_frame(*draw(), 11);
    gauge_->initialize();
    expect_knob_frame(*draw(), 0);
}

} // namespace
