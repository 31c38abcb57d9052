// Element-list install and update on the plain probe gauge: what install
// places, the three update steps, and the values the host derives.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "core/panel.h"
#include "platform/fault_guard.h"

namespace {

using namespace core;

// Loads a probe module into a panel and checks what the host holds for its elements after install,
// update and kill. Most tests share a fixture that gives each its own panel and freshly loaded
// gauge. They typically set panel variables by id, call update, which carries them into the
// elements' sources, and then read the values derived from those sources. A separate test loads
// another module, whose elements lie too far away to be drawn.
const std::string plain_path = TEST_MODULES_DIR "/probe_plain.gau";

// Element positions in the probe's next list.
constexpr int text_at = 1, slider_at = 2, icon_at = 3, knob_at = 4, tape_at = 5;

class ElementUpdate : public ::testing::Test {
protected:
    // The gauge comes from the panel, so panel must stay declared before gauge: members are
    // initialised in the order of their declaration, not in the order written here.
    ElementUpdate() : gauge(panel.load(plain_path)) {}
    // There is no null check: an index past the list, such as 6, must go through gauge.element
    // instead.
    const PlacedElement& at(int index) { return *gauge.element(index); }
    Panel panel;
    Gauge& gauge;
};

TEST_F(ElementUpdate, InstallPlacesTheNextListUpToItsFirstNull) {
    // the probe's list holds a sixth reference after its null
    ASSERT_EQ(gauge.elements().size(), 6u);
    const ElementKind kinds[] = {kStaticImage, kString, kSlider, kIcon, kMovingImage, kMovingImage};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(at(i).kind, kinds[i]) << i;
    EXPECT_EQ(gauge.element(6), nullptr);
}

TEST_F(ElementUpdate, InstallLoadsBitmapsByIdMaskAndIconImages) {
    EXPECT_EQ(at(0).images.at(0).width, 64);
    EXPECT_EQ(at(0).images.at(0).at(0, 0), 0xFF000000u); // the pure black square
    ASSERT_EQ(at(icon_at).images.size(), 2u);                // 300 and 303
    EXPECT_EQ(at(icon_at).images[0].at(0, 0), 0xFFC80000u);  // red
    EXPECT_EQ(at(icon_at).images[1].at(0, 0), 0xFF00C800u);  // green
    EXPECT_EQ(at(knob_at).images.at(0).width, 96);
    EXPECT_EQ(at(knob_at).mask.width, 8);
    // The image is a strip of frames as wide as the mask, 96 / 8 = 12 of them. Frame 3 starts at
    // column 24, and its red byte must be 3 * 20 + 5 = 65.
    EXPECT_EQ(at(knob_at).images[0].at(8 * 3, 0) >> 16 & 0xFF, 3u * 20 + 5); // frame 3
}

TEST_F(ElementUpdate, FailureListEndsAtItsFirstTerminator) {
    // the probe's list carries a record {7, 7} after its end record
    ASSERT_EQ(at(text_at).failures.size(), 2u);
    EXPECT_EQ(at(text_at).failures[0].key, 2);
    EXPECT_EQ(at(text_at).failures[1].key, 1);
    EXPECT_EQ(at(text_at).failures[1].action, 3);
    EXPECT_TRUE(at(slider_at).failures.empty());
}

TEST_F(ElementUpdate, TextBufferHoldsSixtyFourBytesAndAWritePastItFaultsThere) {
    char* text = at(text_at).as<StringElement>().text;
    ASSERT_EQ(text, at(text_at).text_data());
    // Filling all 64 bytes leaves no terminator, and must not fault; only the next byte may.
    std::memset(text, 'x', TextBuffer::kSize); // the whole buffer is the callback's
    platform::Fault fault;
    // The volatile write keeps the compiler from dropping a store whose result is not read. The
    // lambda captures nothing and gets the buffer through its argument.
    bool returned = platform::run_catching_faults([](void* t) { static_cast<volatile char*>(t)[TextBuffer::kSize] = 'x'; },
                                                  text, fault);
    EXPECT_FALSE(returned);
    EXPECT_TRUE(at(text_at).text->overrun_at(fault.address)) << fault.what;
    EXPECT_FALSE(at(text_at).text->overrun_at(reinterpret_cast<uintptr_t>(text)));
}

TEST_F(ElementUpdate, StringCallbackGetsTheFirstVariableWithTheOthersEmpty) {
    panel.variables().set(0x6B, 42.7);
    panel.variables().set(0x14F, 9);
    gauge.update();
    auto& text = at(text_at).as<StringElement>();
    EXPECT_EQ(text.sources[1].value, 9.0);  // refreshed, though no callback reads it
    // 42.7 appears as 042, cut and not rounded to 043, while string_value below keeps the full
    // number.
    EXPECT_STREQ(at(text_at).text_data(), "042");
    EXPECT_EQ(at(text_at).string_value, 42.7);
    EXPECT_EQ(at(text_at).returned, 42.7);
}

TEST_F(ElementUpdate, AWriteToASourceWithAnIdIsReplacedAtTheNextUpdate) {
    panel.variables().set(0x6B, 5);
    gauge.update();
    // Stands in for a callback that writes to its own source. The next update reads the variable
    // again, so the 5 returns and the 99 does not reach the text.
    at(text_at).as<StringElement>().sources[0].value = 99;
    gauge.update();
    EXPECT_EQ(at(text_at).as<StringElement>().sources[0].value, 5.0);
    EXPECT_STREQ(at(text_at).text_data(), "005");
}

TEST_F(ElementUpdate, ASourceWithIdZeroKeepsWhatItHolds) {
    panel.variables().set(0, 77); // never read: id 0 is no variable
    at(slider_at).as<SliderElement>().x.source.value = 4;
    at(knob_at).as<MovingImageElement>().y.source.value = 7;
    // Two updates show that the held values survive repeated refreshing, not just the first one.
    gauge.update();
    gauge.update();
    EXPECT_EQ(at(slider_at).value_x, 4.0);
    EXPECT_EQ(at(knob_at).value_y, 7.0);
    EXPECT_EQ(at(knob_at).offset_y, 0.0); // range 0 to 0: it never moves
}

TEST_F(ElementUpdate, VarCallbackResultStandsInForTheValue) {
    panel.variables().set(0x87, 3);
    gauge.update();
    // The source keeps the raw 3 while the value in use is the callback's 6, so the result does
    // not overwrite the source.
    EXPECT_EQ(at(tape_at).as<MovingImageElement>().y.source.value, 3.0);
    EXPECT_EQ(at(tape_at).value_y, 6.0);
    EXPECT_EQ(at(tape_at).offset_y, 3.0);
}

TEST_F(ElementUpdate, SliderStandsAtItsPositionPlusValueTimesScale) {
    for (double v : {0.0, 1000.0, -250.0}) {
        panel.variables().set(0x80, v);
        gauge.update();
        EXPECT_EQ(at(slider_at).slider_x, 50.0);
        // The value 1000 gives 30 - 10 = 20 and -250 gives 32.5. Since -0.01 has no exact binary
        // form, y is compared with a small tolerance, while x can be compared exactly.
        EXPECT_DOUBLE_EQ(at(slider_at).slider_y, 30 + v * -0.01);
    }
}

TEST_F(ElementUpdate, SliderAxisOfScaleZeroDoesNotMoveForAnInfiniteValue) {
    // The x axis has scale 0 and a source of id 0, which keeps what it holds.
    ModuleVar& source = at(slider_at).as<SliderElement>().x.source;
    // Infinity times a scale of 0 is NaN, and adding that to the position would lose the 50. The
    // value itself must still be kept as infinite.
    for (double v : {HUGE_VAL, -HUGE_VAL}) {
        source.value = v;
        gauge.update();
        EXPECT_EQ(at(slider_at).value_x, v);
        EXPECT_EQ(at(slider_at).slider_x, 50.0) << v;
    }
}

TEST(ElementReach, ElementsBeyondReachAreLeftOutOfThePictureWithAWarningEach) {
    Panel panel;
    Gauge& gauge = panel.load(TEST_MODULES_DIR "/probe_far.gau", {128, 0});
    const std::string module = TEST_MODULES_DIR "/probe_far.gau";
    // The whole list is compared, so an additional warning, a missing one or another order fails
    // too.
    EXPECT_EQ(gauge.warnings(),
              (std::vector<std::string>{
                  module + ": element 1: position (1073741824, 4) lies beyond 1048576 pixels of the gauge's corner; "
                           "it is not drawn",
                  module + ": element 2: position (2147483640, -2147483648) lies beyond 1048576 pixels of the "
                           "gauge's corner; it is not drawn"}));
    EXPECT_TRUE(gauge.element(1)->left_out);
    EXPECT_TRUE(gauge.element(2)->left_out);
    EXPECT_FALSE(gauge.element(3)->left_out); // a 20000 x 20000 text box at the corner is within reach
    // Being left out concerns drawing only; this cycle must still update the elements.
    panel.cycle();
    EXPECT_EQ(gauge.element(3)->text_shown(), "8"); // updated like any other
}

TEST_F(ElementUpdate, KnobValueKShowsFrameK) {
    for (int k = 0; k < 12; ++k) {
        panel.variables().set(0x2D, k);
        gauge.update();
        // Frames are 8 pixels wide, so k = 11 gives 88, the start of the last frame. An offset
        // slightly too small, such as 23.999, would fall in the frame before if it were truncated.
        EXPECT_EQ(at(knob_at).offset_x, 8.0 * k) << k; // exact, not merely near
    }
}

TEST_F(ElementUpdate, KillReleasesWhatInstallMade) {
    // Both references are taken before the kill, because afterwards the element list is empty and
    // at() would dereference null.
    auto& text = at(text_at).as<StringElement>();
    auto& root = at(0).as<StaticImageElement>();
    gauge.kill();
    EXPECT_EQ(text.text, nullptr);
    EXPECT_EQ(root.loaded_image, nullptr);
    EXPECT_TRUE(gauge.elements().empty());
}

} // namespace
