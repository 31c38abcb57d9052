// The engine display's bitmaps as the module carries them: the face's ticks,
// red marks and lettering at their rows, the tapes' exact black and white
// rows and columns, and the uniform windows.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/panel.h"

namespace {

// kWindow is one step from black in each channel, so only an exact comparison tells the two apart.
constexpr uint32_t kBlack = 0xFF000000, kWhite = 0xFFFFFFFF, kRed = 0xFFFF0000, kWindow = 0xFF010101;

// The module is loaded once for the whole suite, which works because the tests only read its
// bitmaps. gauge_ points at what the panel's load returned, so it is used only while panel_ lives
// and is not deleted itself.
class EngineDisplayBitmaps : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        panel_ = new core::Panel;
        gauge_ = &panel_->load(VANTOR_MODULE);
    }
    static void TearDownTestSuite() { delete panel_; }
    static const core::Bitmap& face() { return gauge_->element(0)->images[0]; }

    static core::Panel* panel_;
    static core::Gauge* gauge_;
};

core::Panel* EngineDisplayBitmaps::panel_ = nullptr;
core::Gauge* EngineDisplayBitmaps::gauge_ = nullptr;

// Rows where all six pixels of a tick column starting at x are `colour`.
std::set<int> tick_rows(const core::Bitmap& face, int x, uint32_t colour) {
    // Lettering or a shorter mark does not count as a tick, since one differing pixel among the
    // six rejects the row. With x 29 the columns tested are 29 to 34.
    std::set<int> rows;
    for (int y = 0; y < face.height; ++y) {
        bool whole = true;
        for (int i = 0; i < 6; ++i) whole = whole && face.at(x + i, y) == colour;
        if (whole) rows.insert(y);
    }
    return rows;
}

// Ticks are two rows thick, so 145 stands for rows 145 and 146. The result is a set, so the order
// of the arguments does not matter.
std::set<int> two_rows_each(std::initializer_list<int> upper_rows) {
    std::set<int> rows;
    for (int y : upper_rows) rows.insert({y, y + 1});
    return rows;
}

TEST_F(EngineDisplayBitmaps, FaceTicksStandAtTheirRowsOnBothSides) {
    ASSERT_EQ(face().width, 291);
    ASSERT_EQ(face().height, 238);
    struct Scale {
        const char* name;
        int left, right;
        std::set<int> white, red;
    };
    // Whole sets are compared, so a stray tick fails as surely as a missing one. N2 lists no red
    // because its red marks are narrower than six pixels and have their own test.
    // BarTopsMeetTheirPrintedMarks measures against rows 73 (TGT), 58 (N1) and 145 (EPR), so a
    // redrawn scale affects it too.
    const Scale scales[] = {
        {"EPR", 29, 62, two_rows_each({145, 131, 110, 89, 69, 47, 152, 138, 120, 99, 79, 58}), {}},
        {"TGT", 103, 123, two_rows_each({139, 125, 111, 92, 54, 152, 145, 132, 118, 103, 82, 63, 47}),
         two_rows_each({73})},
        {"N2", 163, 181, two_rows_each({140, 126, 110, 96, 79, 153, 147, 133, 118, 103, 88, 70}), {}},
        {"N1", 217, 235, two_rows_each({139, 125, 109, 95, 78, 58, 152, 146, 132, 117, 102, 87, 48}),
         two_rows_each({69})},
    };
    for (const Scale& s : scales) {
        SCOPED_TRACE(s.name);
        EXPECT_EQ(tick_rows(face(), s.left, kWhite), s.white);
        EXPECT_EQ(tick_rows(face(), s.right, kWhite), s.white);
        EXPECT_EQ(tick_rows(face(), s.left, kRed), s.red);
        EXPECT_EQ(tick_rows(face(), s.right, kRed), s.red);
    }
}

TEST_F(EngineDisplayBitmaps, N2CarriesThreeShortRedMarksEachSideOfItsTen) {
    const std::set<int> marks = two_rows_each({50, 54, 59});
    // The marks take the four columns of each tick nearest the numerals: 165 to 168 of 163 to 168
    // on the left, 181 to 184 of 181 to 186 on the right.
    for (int x : {165, 166, 167, 168, 181, 182, 183, 184}) {
        std::set<int> red;
        for (int y = 0; y < face().height; ++y)
            if (face().at(x, y) == kRed) red.insert(y);
        EXPECT_EQ(red, marks) << "column " << x;
    }
}

// The box holding every lit pixel of a region of the face.
struct Box {
    int x0, x1, y0, y1;
    bool operator==(const Box&) const = default;
};

Box ink_box(const core::Bitmap& face, Box region) {
    // Starts inside out, so the first lit pixel sets all four sides. A region with no lit pixel
    // returns this inverted box unchanged.
    Box ink{region.x1, region.x0, region.y1, region.y0};
    for (int y = region.y0; y <= region.y1; ++y)
        for (int x = region.x0; x <= region.x1; ++x)
            if (face.at(x, y) != kBlack)
                ink = {std::min(ink.x0, x), std::max(ink.x1, x), std::min(ink.y0, y), std::max(ink.y1, y)};
    return ink;
}

// GoogleTest finds this through Box's namespace and prints coordinates when a comparison fails.
void PrintTo(const Box& b, std::ostream* os) { *os << "x " << b.x0 << ".." << b.x1 << ", rows " << b.y0 << ".." << b.y1; }

TEST_F(EngineDisplayBitmaps, LabelsAndScaleNamesFillTheirBoxes) {
    struct Label {
        const char* text;
        Box box;
    };
    for (const Label& label : {Label{"TAT", {112, 130, 19, 26}}, Label{"SAT", {182, 200, 19, 26}},
                               Label{"EPR", {39, 58, 160, 167}}, Label{"TGT", {106, 124, 160, 167}},
                               Label{"N2", {169, 180, 160, 167}}, Label{"N1", {225, 235, 160, 167}}}) {
        SCOPED_TRACE(label.text);
        const Box& b = label.box;
        // The four-pixel margin catches ink spilling out of a box. For the scale names it begins
        // at row 156, just clear of the lowest tick, which ends at row 154.
        EXPECT_EQ(ink_box(face(), {b.x0 - 4, b.x1 + 4, b.y0 - 4, b.y1 + 4}), b);
    }
}

TEST_F(EngineDisplayBitmaps, NumeralsStayBetweenTheTicksAndBelowNothingIsDrawn) {
    // Each gap is what lies between the six-pixel tick columns: EPR's end at 34 and resume at 62,
    // leaving 35 to 61. Row 159 is the last above the scale names.
    for (Box gap : {Box{35, 61, 40, 159}, Box{109, 122, 40, 159}, Box{169, 180, 40, 159}, Box{223, 234, 40, 159}}) {
        Box ink = ink_box(face(), gap);
        EXPECT_GT(ink.x0, gap.x0);
        EXPECT_LT(ink.x1, gap.x1);
        EXPECT_GE(ink.y0, 44); // the highest numbered ticks are at row 47
    }
    // The expected value is ink_box's inverted result for a wholly black region.
    EXPECT_EQ(ink_box(face(), {0, 290, 168, 237}), (Box{290, 0, 237, 168})) << "nothing below the scale names";
}

TEST_F(EngineDisplayBitmaps, TapesAreBlackOverAWhiteBarTwiceTheirWindowsHeight) {
    struct Tape {
        int n, height, black_rows;
    };
    // One tape per scale is enough, as both engines' tapes name the same bitmap resource. Black
    // rows beyond half the height remain above a full bar: 117 - 109 = 8 for N2 and 121 - 106 = 15
    // for EPR, but none for N1 and TGT.
    for (Tape t : {Tape{3, 206, 103}, Tape{6, 218, 117}, Tape{8, 218, 109}, Tape{10, 212, 121}}) {
        SCOPED_TRACE("element " + std::to_string(t.n));
        const core::PlacedElement& tape = *gauge_->element(t.n);
        const core::Bitmap& strip = tape.images[0];
        ASSERT_EQ(strip.width, 7);
        ASSERT_EQ(strip.height, t.height);
        for (int y = 0; y < strip.height; ++y)
            for (int x = 0; x < strip.width; ++x) {
                bool bar = y >= t.black_rows && x >= 1 && x <= 3;
                ASSERT_EQ(strip.at(x, y), bar ? kWhite : kBlack) << x << ", " << y;
            }
        ASSERT_EQ(tape.mask.width, 7);
        ASSERT_EQ(tape.mask.height, t.height / 2);
        for (uint32_t pixel : tape.mask.pixels) ASSERT_EQ(pixel, kWindow);
    }
}

} // namespace
