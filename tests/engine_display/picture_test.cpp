// The engine display as the renderer draws it at its own size: where the top
// of each white bar stands on the printed scales, and the black rows the N2
// and EPR tapes keep above their bars.
#include <gtest/gtest.h>

#include <iostream>
#include <string>

#include "core/panel.h"
#include "render/canvas.h"
#include "render/gauge_painter.h"

namespace {

constexpr render::Rgb kBarWhite = 0xFFFFFF;

struct Tape {
    const char* name;
    int n;            // element
    int x, top, rows; // window: left column, top row, height
};

// Engine 1 and engine 2 of each scale.
constexpr Tape kN1[] = {{"N1 engine 1", 4, 205, 54, 103}, {"N1 engine 2", 3, 246, 54, 103}};
constexpr Tape kN2[] = {{"N2 engine 1", 6, 151, 50, 109}, {"N2 engine 2", 5, 190, 50, 109}};
constexpr Tape kTgt[] = {{"TGT engine 1", 8, 93, 50, 109}, {"TGT engine 2", 7, 133, 50, 109}};
constexpr Tape kEpr[] = {{"EPR engine 1", 10, 19, 50, 106}, {"EPR engine 2", 9, 74, 50, 106}};

class EngineDisplayPicture : public ::testing::Test {
protected:
    EngineDisplayPicture() : fonts_(FONT_FOLDER, std::cerr) {}
    void SetUp() override { gauge_ = &panel_.load(VANTOR_MODULE); }

    void draw() {
        gauge_->update();
        canvas_ = std::make_unique<render::Canvas>(gauge_->display_size());
        canvas_->fill(0x203040); // the panel behind the transparent face
        render::GaugePainter(*gauge_, fonts_).paint(*canvas_, render::Lighting::day);
    }

    // The top row of the tape's bar in its window (one below the window when
    // it is empty), after checking the window shows black over one unbroken
    // bar in columns 1 to 3, with columns 0 and 4 to 6 black.
    int bar_top(const Tape& tape) {
        SCOPED_TRACE(tape.name);
        int top = tape.top + tape.rows;
        while (top > tape.top && canvas_->pixel(tape.x + 2, top - 1) == kBarWhite) --top;
        for (int y = tape.top; y < tape.top + tape.rows; ++y)
            for (int x = 0; x < 7; ++x) {
                bool bar = y >= top && x >= 1 && x <= 3;
                EXPECT_EQ(canvas_->pixel(tape.x + x, y), bar ? kBarWhite : 0u) << "column " << x << " row " << y;
            }
        return top;
    }

    void set_both(int32_t engine1, double value) {
        panel_.variables().set(engine1, value);
        panel_.variables().set(engine1 + 0x23, value);
    }

    core::Panel panel_;
    core::Gauge* gauge_ = nullptr;
    platform::TextEngine fonts_;
    std::unique_ptr<render::Canvas> canvas_;
};

TEST_F(EngineDisplayPicture, AtRestEveryTapeIsEmpty) {
    draw();
    for (const auto* scale : {kN1, kN2, kTgt, kEpr})
        for (int engine = 0; engine < 2; ++engine) {
            const Tape& tape = scale[engine];
            EXPECT_EQ(bar_top(tape), tape.top + tape.rows) << tape.name;
        }
}

TEST_F(EngineDisplayPicture, BarTopsMeetTheirPrintedMarks) {
    set_both(0x90, 15240.93023255814); // TGT 800: the red mark at 8
    set_both(0x87, 16384);             // N1 100 %: the tick of 10
    set_both(0x8E, 10240);             // EPR 1.0: its tick
    draw();
    struct Mark {
        const Tape* scale;
        int row;
    };
    for (Mark mark : {Mark{kTgt, 73}, Mark{kN1, 58}, Mark{kEpr, 145}})
        for (int engine = 0; engine < 2; ++engine)
            EXPECT_NEAR(bar_top(mark.scale[engine]), mark.row, 1) << mark.scale[engine].name;
}

TEST_F(EngineDisplayPicture, AboveTheirMaximaN1AndTgtFillTheWindowWhileN2AndEprKeepTheirBlackRows) {
    set_both(0x87, 20000); // 122 %
    set_both(0x88, 20000);
    set_both(0x90, 20000); // 1050 degrees
    set_both(0x8E, 20000); // ratio 1.95
    draw();
    struct Full {
        const Tape* scale;
        int black_rows;
    };
    for (Full full : {Full{kN1, 0}, Full{kTgt, 0}, Full{kN2, 8}, Full{kEpr, 15}})
        for (int engine = 0; engine < 2; ++engine) {
            const Tape& tape = full.scale[engine];
            EXPECT_EQ(bar_top(tape), tape.top + full.black_rows) << tape.name;
        }
}

} // namespace
