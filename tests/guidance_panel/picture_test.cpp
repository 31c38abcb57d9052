// The guidance panel as the renderer draws it in a lit, engaged state: AP
// engaged with several modes on, the windows filled and the knobs turned.
// The picture is written to PICTURE_PNG for a look.
#include <gtest/gtest.h>

#include <iostream>

#include "core/panel.h"
#include "render/canvas.h"
#include "render/gauge_painter.h"

namespace {

class GuidancePanelPicture : public ::testing::Test {
protected:
    GuidancePanelPicture() : fonts_(FONT_FOLDER, std::cerr) {}
    void SetUp() override { gauge_ = &panel_.load(KORVAP_MODULE); }

    std::unique_ptr<render::Canvas> draw(render::Lighting lighting) {
        auto canvas = std::make_unique<render::Canvas>(gauge_->display_size());
        canvas->fill(0);
        render::GaugePainter(*gauge_, fonts_).paint(*canvas, lighting);
        return canvas;
    }

    void click(int x, int y, int times) {
        for (int i = 0; i < times; ++i) gauge_->press(x, y), gauge_->release();
    }

    // Element n's image k where the element sits, pixel for pixel.
    void expect_image(const render::Canvas& canvas, int n, int k) {
        const core::PlacedElement& e = *gauge_->element(n);
        const core::Bitmap& b = e.images[k];
        for (int y = 0; y < b.height; ++y)
            for (int x = 0; x < b.width; ++x)
                ASSERT_EQ(canvas.pixel(e.element->x + x, e.element->y + y), b.at(x, y) & 0xFFFFFF)
                    << "element " << n << " image " << k << " at " << x << "," << y;
    }

    // The knob window of element n shows strip frame k.
    void expect_knob_frame(const render::Canvas& canvas, int n, int k) {
        const core::PlacedElement& e = *gauge_->element(n);
        for (int y = 0; y < 33; ++y)
            for (int x = 0; x < 33; ++x) {
                const uint32_t art = e.images[0].at(33 * k + x, y) & 0xFFFFFF;
                if (art == 0) continue; // the face shows through around the knob
                ASSERT_EQ(canvas.pixel(e.element->x + x, e.element->y + y), art)
                    << "knob " << n << " frame " << k << " at " << x << "," << y;
            }
    }

    // Pixels of the window's amber inside element n's text box.
    int amber_pixels(const render::Canvas& canvas, int n) {
        const auto& w = gauge_->element(n)->as<StringElement>();
        int count = 0;
        for (int y = w.header.y; y < w.header.y + w.box_height; ++y)
            for (int x = w.header.x; x < w.header.x + w.box_width; ++x) {
                const render::Rgb p = canvas.pixel(x, y);
                const int r = p >> 16, g = (p >> 8) & 255, b = p & 255;
                count += r > 200 && g > 110 && g < 190 && b < 110;
            }
        return count;
    }

    core::Panel panel_;
    core::Gauge* gauge_ = nullptr;
    platform::TextEngine fonts_;
};

TEST_F(GuidancePanelPicture, LitAndEngaged) {
    auto& vars = panel_.variables();
    vars.set(0x67, 1);     // AP engaged
    vars.set(0x7B, 1);     // ATS
    vars.set(0x69, 1);     // NAV
    vars.set(0x68, 1);     // LVL
    vars.set(0x6A, 1);     // HDG SELECT
    vars.set(0x73, 1);     // IAS SELECT, lighting the SELECT under the IAS/M window
    vars.set(0x6D, 12000); // altitude setting
    vars.set(0x6B, 275);   // heading setting
    vars.set(0x78, -1500); // vertical-speed setting
    vars.set(0x74, 280);   // IAS setting
    click(100, 85, 2);     // IAS knob two steps on
    click(275, 90, 3);     // HDG knob three steps on
    click(395, 92, 2);     // ALT knob two steps back
    gauge_->update();
    gauge_->update(); // the SELECT light rule sees the module variables one update late

    auto canvas = draw(render::Lighting::day);
    canvas->write_png(PICTURE_PNG);

    struct Light {
        int element, image;
    };
    const Light lights[] = {
        {4, 1}, {5, 0}, {6, 1}, {7, 0}, {8, 1}, {9, 1}, {10, 1}, {12, 1}, {13, 0}, {14, 0},
    };
    for (const Light& l : lights) expect_image(*canvas, l.element, l.image);
    expect_knob_frame(*canvas, 15, 2);
    expect_knob_frame(*canvas, 16, 3);
    expect_knob_frame(*canvas, 17, 10);
    for (int n : {1, 2, 3, 11}) EXPECT_GT(amber_pixels(*canvas, n), 40) << "window " << n;
    // painted only: the unlit AP button in ENGAGE square 2 stays as the face has it
    const core::Bitmap& face = gauge_->element(0)->images[0];
    for (int y = 53; y < 78; ++y)
        for (int x = 186; x < 209; ++x) ASSERT_EQ(canvas->pixel(x, y), face.at(x, y) & 0xFFFFFF) << x << "," << y;
}

} // namespace
