// Window backgrounds: found only inside the panel folder, decoded, refused
// with a warning naming the line; and the design size one number gives.
#include <gtest/gtest.h>

#include <unistd.h>
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/host_error.h"
#include "panel_file/panel_background.h"

namespace {

namespace fs = std::filesystem;

// Stores v at offset `at` with the lowest byte first, as BMP headers need on a host of either byte
// order: 54 becomes 36 00 00 00 in hex. Nothing checks the bounds, so b must already hold at + 4
// bytes.
void put32(std::vector<char>& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

// A 24-bit BMP file of W x H claiming `height` rows and holding `rows` of them.
std::vector<char> bmp(int32_t width, int32_t height, int32_t rows) {
    // BMP rows are padded to a multiple of four bytes: a width of 2 has 6 bytes of pixels and a
    // stride of 8, a width of 4 has exactly 12.
    size_t stride = (static_cast<size_t>(width) * 3 + 3) & ~size_t{3};
    // The size follows `rows`, not `height`: bmp(100, 100, 3) is 54 + 300 * 3 = 954 bytes though
    // its header claims 100 rows. The 0x40 fill also covers the header, so a field not set below
    // holds 0x40 bytes, not zero.
    std::vector<char> b(54 + stride * rows, 0x40);
    b[0] = 'B';
    b[1] = 'M';
    put32(b, 2, static_cast<uint32_t>(b.size()));
    put32(b, 10, 54);
    put32(b, 14, 40);
    put32(b, 18, static_cast<uint32_t>(width));
    put32(b, 22, static_cast<uint32_t>(height));
    // The shift binds tighter than the or, so the planes land in the low 16 bits and the depth in
    // the high ones: 0x00180001.
    put32(b, 26, 1 | 24 << 16); // one plane, 24 bits
    // No compression. This zero and the colour count at 46 must be written out, or the fill would
    // leave 0x40404040 in them.
    put32(b, 30, 0);
    put32(b, 46, 0);
    return b;
}

class PanelBackground : public testing::Test {
protected:
    void SetUp() override {
        // The process number and the test's name keep tests that run side by side out of each
        // other's folders; the removal below clears what an earlier run with the same number may
        // have left.
        folder_ = fs::path(testing::TempDir()) / ("panel_background_test." + std::to_string(getpid()) + "." +
                                                   testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_ / "panel" / "bitmaps");
        write("panel/Panel.bmp", bmp(4, 2, 2));
        write("panel/bitmaps/night.bmp", bmp(2, 2, 2));
        // A sound bitmap, so that a refusal of it can only come from where it lies, not from what
        // it holds.
        write("outside.bmp", bmp(4, 2, 2));
        write("panel/short.bmp", bmp(100, 100, 3));
        // Its one row is complete, which leaves the width as the only thing to refuse.
        write("panel/wide.bmp", bmp(9000, 1, 1));
        write("panel/text.bmp", {'h', 'i'});
        fs::create_directories(folder_ / "panel" / "folder.bmp");
        // A plain open of a pipe for reading waits for a writer, and none comes here: a loader
        // that opened the file before looking at its kind would hang the test.
        mkfifo((folder_ / "panel" / "pipe.bmp").c_str(), 0600);
    }
    void TearDown() override { fs::remove_all(folder_); }

    // The folder must exist already, since a stream creates none and a failed write goes
    // unreported here. The temporary stream closes at the end of the statement, so the file is
    // complete on return.
    void write(const std::string& name, const std::vector<char>& bytes) {
        std::ofstream(folder_ / name, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

    panel_file::WindowBackground load(const std::string& name) {
        file_.path = (folder_ / "panel" / "panel.cfg").string();
        window_.background_file = name;
        window_.background_line = 5;
        return panel_file::load_background(file_, window_);
    }

    fs::path folder_;
    panel_file::PanelFile file_;
    panel_file::Window window_;
};

TEST_F(PanelBackground, FindsTheBitmapInThePanelFolderWhateverItsCase) {
    for (const char* name : {"panel.bmp", "PANEL.BMP", "bitmaps/night.bmp", "bitmaps\\NIGHT.bmp"}) {
        SCOPED_TRACE(name);
        panel_file::WindowBackground background = load(name);
        EXPECT_EQ(background.warning, std::nullopt);
        ASSERT_TRUE(background.image);
        // The pixel bytes are all 0x40, which gives 404040 for the colour; the leading FF is the
        // opaque alpha that a 24-bit file does not store.
        EXPECT_EQ(background.image->at(0, 0), 0xFF404040u);
    }
}

TEST_F(PanelBackground, RefusesWithAWarningNamingTheLine) {
    std::string folder = (folder_ / "panel").string();
    struct Case {
        const char* name;
        std::string reason; // after "PANEL:5: background "NAME" "
    };
    const std::string out = "is a path out of the panel folder; name a file in it";
    // The second path enters a folder that exists before climbing out, and "C:outside.bmp" has no
    // slash at all, so looking only at the start of a name or only for slashes would let one of
    // them through.
    for (const Case& c : {Case{"../outside.bmp", out}, {"bitmaps/../../outside.bmp", out},
                          {"/tmp/outside.bmp", out}, {"\\outside.bmp", out}, {"C:outside.bmp", out},
                          {"missing.bmp", "is not in the panel folder " + folder},
                          {"short.bmp", "truncated pixel data"}, {"wide.bmp", "width 9000 out of range"},
                          {"text.bmp", "truncated file header"}, {"folder.bmp", "is a folder, not a bitmap file"},
                          {"pipe.bmp", "is not a file (a pipe, socket or device)"}}) {
        SCOPED_TRACE(c.name);
        panel_file::WindowBackground background = load(c.name);
        EXPECT_FALSE(background.image);
        EXPECT_EQ(background.warning, file_.path + ":5: background \"" + c.name + "\" " + c.reason);
    }
}

// The height is the width times the bitmap's height over its width: 640 * 151 / 320 = 302, and 640
// * 1 / 3 = 213.33 becomes 213. Without a background it stays 0, and a height given in the file
// wins over the bitmap's shape.
TEST(DesignSize, OneNumberTakesTheHeightFromTheBackground) {
    panel_file::PanelFile file{"panel.cfg", {}};
    panel_file::Window window;
    core::Bitmap background{.width = 320, .height = 151, .pixels = {}};
    window.size = {640, 0};
    EXPECT_EQ(panel_file::design_size(file, window, &background), (core::Size{640, 302}));
    background = {.width = 3, .height = 1, .pixels = {}};
    EXPECT_EQ(panel_file::design_size(file, window, &background), (core::Size{640, 213})); // truncated
    EXPECT_EQ(panel_file::design_size(file, window, nullptr), (core::Size{640, 0}));
    window.size = {640, 100};
    EXPECT_EQ(panel_file::design_size(file, window, &background), (core::Size{640, 100}));

    // The width is at the limit and the bitmap is very tall: 16384 * 8192 / 1 = 134217728. The
    // result has to be checked too, as a width in range does not keep the height in range.
    window.size = {16384, 0};
    window.line = 7;
    background = {.width = 1, .height = 8192, .pixels = {}};
    try {
        panel_file::design_size(file, window, &background);
        ADD_FAILURE() << "accepted";
    } catch (const core::HostError& e) {
        EXPECT_STREQ(e.what(), "panel.cfg:7: [Window00] size_mm 16384 and its background of 1 x 8192 make a height "
                               "of 134217728, more than 16384");
    }
}

} // namespace
