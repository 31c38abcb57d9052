// The engine display's static records as the module declares them, read
// before install, so every host-owned field is still as the module left it.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/panel.h"
#include "gauge_records.h"

namespace {

using namespace gauge_test;

// No test here installs the gauge; the byte comparisons of engine pairs depend on that, since they
// take in the host-owned fields as well.
class EngineDisplayRecords : public GaugeRecords {
protected:
    EngineDisplayRecords() : GaugeRecords(VANTOR_MODULE) {}
};

TEST_F(EngineDisplayRecords, HeaderNamesTheGaugeAndItsSize) {
    expect_gauge_header(header(), "VANTOR_MIRDOLA", 65);
}

TEST_F(EngineDisplayRecords, RootIsTheTransparentFaceWithTwelveChildren) {
    expect_root(root(), header(), 100, 5u, 12);
}

// n is the element's number in the tree, counted from 1 because 0 is the root. first_token is the
// variable that drives the element, wherever its kind of record keeps it.
struct Row {
    int n;
    ElementKind kind;
    int32_t resource_id, x, y;
    int32_t first_token;
};

// The element tree in drawing order.
constexpr Row kTree[] = {
    {1, kString, -1, 206, 12, 0x155},      {2, kString, -1, 134, 12, 0x15E},
    {3, kMovingImage, 140, 246, 54, 0xAA}, {4, kMovingImage, 140, 205, 54, 0x87},
    {5, kMovingImage, 130, 190, 50, 0xAB}, {6, kMovingImage, 130, 151, 50, 0x88},
    {7, kMovingImage, 120, 133, 50, 0xB3}, {8, kMovingImage, 120, 93, 50, 0x90},
    {9, kMovingImage, 110, 74, 50, 0xB1},  {10, kMovingImage, 110, 19, 50, 0x8E},
    {11, kString, -1, 9, 16, 0x8E},        {12, kString, -1, 53, 16, 0xB1},
};

TEST_F(EngineDisplayRecords, ElementTreeInDrawingOrder) {
    for (const Row& row : kTree) {
        SCOPED_TRACE("element " + std::to_string(row.n));
        const ElementHeader& e = element(row.n);
        expect_element_header(e, header(), row.kind, row.resource_id, row.x, row.y, 6u);
        EXPECT_EQ(e.failures, nullptr);
        // A readout keeps its variable in the first source and a tape in its y axis, so the kind
        // must be known before the record is read as either type.
        if (row.kind == kString)
            EXPECT_EQ(element<StringElement>(row.n).sources[0].id, row.first_token);
        else
            EXPECT_EQ(element<MovingImageElement>(row.n).y.source.id, row.first_token);
    }
}

TEST_F(EngineDisplayRecords, ReadoutsAreGreenArialInTheirBoxes) {
    struct Box {
        int n, width, height;
    };
    // Only the height varies: the upper pair, 1 and 2, is one row shorter than the readouts 11 and
    // 12.
    for (Box box : {Box{1, 40, 19}, Box{2, 40, 19}, Box{11, 40, 20}, Box{12, 40, 20}}) {
        SCOPED_TRACE("element " + std::to_string(box.n));
        const StringElement& r = element<StringElement>(box.n);
        EXPECT_EQ(r.sources[1].id, 0x14F);
        EXPECT_EQ(r.sources[2].id, 0);
        for (VarCallback* callback : r.var_callbacks) EXPECT_EQ(callback, nullptr);
        EXPECT_NE(r.string_callback, nullptr);
        expect_text_style(r, {.box_width = box.width,
                              .box_height = box.height,
                              .text_colour = RGB(0, 255, 0),
                              .background_colour = RGB(0, 0, 0),
                              .highlight_colour = RGB(255, 255, 255),
                              .font_face = "Arial",
                              .font_weight = 400,
                              .character_set = 1,
                              .text_format = 0x25u,
                              .character_count = 4});
    }
}

TEST_F(EngineDisplayRecords, TapesMoveOnTheirYRangeOnly) {
    struct Range {
        int n;
        double minimum, maximum;
    };
    // Limits are in the quantity's own units, not pixels: percent for elements 3 to 6, degrees for
    // 7 and 8, a pressure ratio for 9 and 10. The picture test goes past them with 122 %, 1050
    // degrees and 1.95.
    for (Range range : {Range{3, 25.0, 103.0}, Range{4, 25.0, 103.0}, Range{5, 12.0, 103.0}, Range{6, 12.0, 103.0},
                        Range{7, 163.0, 970.0}, Range{8, 163.0, 970.0}, Range{9, 0.74, 1.8}, Range{10, 0.74, 1.8}}) {
        SCOPED_TRACE("element " + std::to_string(range.n));
        const MovingImageElement& tape = element<MovingImageElement>(range.n);
        // With no source, no callback and an empty range, nothing moves a tape sideways.
        EXPECT_EQ(tape.x.source.id, 0);
        EXPECT_EQ(tape.x.callback, nullptr);
        EXPECT_EQ(tape.x.minimum, 0.0);
        EXPECT_EQ(tape.x.maximum, 0.0);
        EXPECT_NE(tape.y.callback, nullptr);
        // Compared exactly, so a limit such as 1.8 must be held as a double; rounded through float
        // it would differ.
        EXPECT_EQ(tape.y.minimum, range.minimum);
        EXPECT_EQ(tape.y.maximum, range.maximum);
    }
}

// Engine 2's element of a quantity is engine 1's with another position, a token
// 0x23 further on and, for a readout, a text rule of its own (it writes another buffer).
TEST_F(EngineDisplayRecords, EnginePairsDifferOnlyInPositionAndToken) {
    // Engine 2 comes first in each pair, as in the tree: element 3 reads 0xAA, which is element
    // 4's 0x87 + 0x23.
    for (auto [engine2, engine1] : {std::pair{3, 4}, {5, 6}, {7, 8}, {9, 10}}) {
        SCOPED_TRACE("elements " + std::to_string(engine2) + ", " + std::to_string(engine1));
        // Works on a copy, so levelling the fields below leaves the module's own record untouched.
        MovingImageElement two = copy_of(element<MovingImageElement>(engine2));
        const MovingImageElement& one = element<MovingImageElement>(engine1);
        EXPECT_EQ(two.y.source.id, one.y.source.id + 0x23);
        two.header.x = one.header.x;
        two.y.source.id = one.y.source.id;
        // Once the allowed differences are levelled, every remaining byte must match, including
        // the callback, limits and resource. The row is not levelled, so both tapes of a pair must
        // also stand at the same height.
        EXPECT_EQ(std::memcmp(&two, &one, sizeof two), 0);
    }
    // Only 11 and 12 form an engine pair among the readouts; 1 and 2 show unrelated variables,
    // 0x155 and 0x15E.
    StringElement two = copy_of(element<StringElement>(12));
    const StringElement& one = element<StringElement>(11);
    EXPECT_EQ(two.sources[0].id, one.sources[0].id + 0x23);
    // Has to come before the callbacks are levelled, or the difference could no longer be seen.
    EXPECT_NE(two.string_callback, one.string_callback);
    two.header.x = one.header.x;
    two.sources[0].id = one.sources[0].id;
    two.string_callback = one.string_callback;
    EXPECT_EQ(std::memcmp(&two, &one, sizeof two), 0);
}

} // namespace
