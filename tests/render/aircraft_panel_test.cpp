// The aircraft panel fixture drawn as render draws it: the main window's
// background bitmap stretched to its design size under and between the
// gauges, black in it showing the window's colour, a gauge drawn on it as it
// draws alone, and another maker's gauge as a labelled outline.
#include <gtest/gtest.h>

#include <vector>

#include "live/layout_painter.h"
#include "probe_picture.h"

namespace render_test {
namespace {

constexpr render::Rgb kPanelGrey = 0x464A50; // the bitmap's face
constexpr render::Rgb kStripe = 0x282C32;    // its stripe, bitmap rows 132 .. 139
constexpr render::Rgb kWindowColour = 0x1E1E1E;

// Every pixel of a canvas, row by row.
std::vector<render::Rgb> pixels_of(const render::Canvas& canvas) {
    std::vector<render::Rgb> pixels;
    for (int32_t y = 0; y < canvas.size().height; ++y)
        for (int32_t x = 0; x < canvas.size().width; ++x) pixels.push_back(canvas.pixel(x, y));
    return pixels;
}

// A module binds to one panel at a time: each window and picture is made and
// dropped in turn.
struct AircraftWindow {
    explicit AircraftWindow(int window)
        : layout(live::load_panel_layout(panel, AIRCRAFT_PANEL, DIST_DIR, window)),
          painter(test_fonts(), layout.background), canvas(layout.size) {
        live::add_layout(painter, layout);
        panel.cycle();
    }
    void paint(render::Lighting lighting = render::Lighting::day) { painter.paint(canvas, lighting); }

    core::Panel panel;
    live::PanelLayout layout;
    render::PanelPainter painter;
    render::Canvas canvas;
};

TEST(AircraftPanel, MainWindowShowsItsBackgroundUnderAndBetweenTheGauges) {
    std::vector<render::Rgb> alone; // the guidance panel drawn alone, kUnpainted where it draws nothing
    {
        ProbePicture picture(DIST_DIR "/KORVAP.gau", {590, 0});
        picture.paint();
        alone = pixels_of(*picture.canvas);
    }
    AircraftWindow main(0);
    EXPECT_EQ(main.layout.title, "Main Panel");
    EXPECT_EQ(main.layout.size, (core::Size{640, 300})); // size_mm=640 and a 320 x 150 bitmap
    EXPECT_EQ(main.layout.gauges.size(), 3u);
    ASSERT_EQ(main.layout.warnings.size(), 1u);
    EXPECT_EQ(main.layout.warnings[0].text, std::string(AIRCRAFT_PANEL) + ":29: module \"skyclock\" is not in the gauges folder " +
                                           DIST_DIR + "; skyclock!AIRCRAFT_CLOCK is drawn as an outline");
    main.paint();
    const render::Canvas& c = main.canvas;
    EXPECT_EQ(c.pixel(3, 200), kPanelGrey);  // left of the engine display
    EXPECT_EQ(c.pixel(175, 200), kPanelGrey); // between it and the standby indicator
    EXPECT_EQ(c.pixel(200, 263), kPanelGrey); // bitmap row 131, doubled
    EXPECT_EQ(c.pixel(200, 264), kStripe);   // row 132
    EXPECT_EQ(c.pixel(639, 279), kStripe);   // row 139
    EXPECT_EQ(c.pixel(639, 280), kPanelGrey);
    EXPECT_EQ(c.pixel(400, 140), kWindowColour); // the bitmap's black cut-out, (200, 70) .. (299, 119)
    EXPECT_EQ(c.pixel(599, 239), kWindowColour);
    EXPECT_EQ(c.pixel(600, 239), kPanelGrey);

    // The guidance panel at (25, 5) on the background as it draws alone.
    int differing = 0;
    for (int32_t y = 0; y < 115; ++y)
        for (int32_t x = 0; x < 590; ++x) {
            render::Rgb own = alone[static_cast<size_t>(y) * 590 + x];
            differing += own != kUnpainted && own != c.pixel(25 + x, 5 + y);
        }
    EXPECT_EQ(differing, 0);

    // The clock of another maker: its 90 x 90 box at (300, 130) outlined and named.
    EXPECT_EQ(c.pixel(300, 130), render::kOutlineColour);
    EXPECT_EQ(c.pixel(389, 219), render::kOutlineColour);
    EXPECT_EQ(c.pixel(344, 219), render::kOutlineColour);
    EXPECT_EQ(c.pixel(345, 200), kPanelGrey); // inside, under the label
    int label = 0;
    for (int32_t y = 132; y < 146; ++y)
        for (int32_t x = 302; x < 388; ++x) label += c.pixel(x, y) != kPanelGrey;
    EXPECT_GT(label, 40);
}

TEST(AircraftPanel, NightDimsTheBackgroundAndARepaintMatchesAWholePaint) {
    auto spool_up = [](AircraftWindow& window) {
        window.panel.variables().set(0x8E, 11520); // engine 1 EPR
        window.panel.variables().set(0x88, 12000); // and N2
        window.panel.cycle();
    };
    std::vector<render::Rgb> whole;
    {
        AircraftWindow fresh(0);
        spool_up(fresh);
        fresh.paint();
        whole = pixels_of(fresh.canvas);
    }
    AircraftWindow main(0);
    main.paint(render::Lighting::night);
    EXPECT_EQ(main.canvas.pixel(3, 200), render::colour_filter(render::Lighting::night, false).apply(kPanelGrey));
    // Only what changed is painted again, and it ends as a whole paint.
    main.paint();
    spool_up(main);
    main.paint();
    std::vector<render::Rgb> repainted = pixels_of(main.canvas);
    ASSERT_EQ(repainted.size(), whole.size());
    size_t differing = 0;
    for (size_t i = 0; i < whole.size(); ++i) differing += repainted[i] != whole[i];
    EXPECT_EQ(differing, 0u);
}

TEST(AircraftPanel, TheOtherWindowsHoldTheirOwnGauges) {
    {
        AircraftWindow overhead(1);
        EXPECT_EQ(overhead.layout.size, (core::Size{300, 120}));
        overhead.paint();
        EXPECT_EQ(overhead.canvas.pixel(10, 10), render::kOutlineColour);
        EXPECT_EQ(overhead.canvas.pixel(5, 5), 0x32323Cu);
    }

    AircraftWindow pedestal(2);
    EXPECT_EQ(pedestal.layout.title, "Pedestal");
    EXPECT_EQ(pedestal.layout.warnings.size(), 0u);
    ASSERT_EQ(pedestal.layout.gauges.size(), 2u);
    EXPECT_STREQ(pedestal.layout.gauges[1].gauge->name(), "TWIN_THROTTLES");
    EXPECT_EQ(pedestal.layout.gauges[1].gauge->display_size(), (core::Size{130, 195}));
}

} // namespace
} // namespace render_test
