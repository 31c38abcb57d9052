// Decoding the DIBs the modules carry, and refusing every malformed one with a
// reason rather than a read out of bounds.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/bitmap.h"
#include "core/host_error.h"

namespace {

using core::Bitmap;
using core::decode_bitmap;
using core::HostError;

// Builds small BMP files in memory, decodes them and compares each pixel with a formula. The two
// byte writers store numbers low byte first and need a buffer that is already long enough, since
// they do not grow it. The refusal test starts from the same good file, spoils it differently for
// each case and looks for the expected reason in the exception's text. Its cases overwrite fixed
// offsets that make_bmp fills in, so a change to that layout has to be carried into them.
void put16(std::vector<unsigned char>& b, size_t at, uint16_t v) {
    b[at] = v & 0xFF;
    b[at + 1] = v >> 8;
}
void put32(std::vector<unsigned char>& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = (v >> (8 * i)) & 0xFF;
}

// A 3 x 2 image whose pixel (x, y) has red 10x + 1, green 20y + 2, blue 3.
uint32_t expected_pixel(int x, int y) { return 0xFF000000u | (10u * x + 1) << 16 | (20u * y + 2) << 8 | 3u; }

// Writes that image as a BMP file: 8-bit (one palette entry per pixel) or 24-bit.
std::vector<unsigned char> make_bmp(int bits, bool top_down) {
    const int w = 3, h = 2;
    size_t palette = bits == 8 ? 6 : 0;
    // Rows are padded to a multiple of four bytes: three 8-bit pixels take 3 bytes and a stride of
    // 4, three 24-bit pixels take 9 and a stride of 12.
    size_t stride = (w * bits / 8 + 3) & ~3u;
    size_t offset = 14 + 40 + palette * 4;
    std::vector<unsigned char> b(offset + stride * h, 0);
    b[0] = 'B';
    b[1] = 'M';
    put32(b, 2, static_cast<uint32_t>(b.size()));
    put32(b, 10, static_cast<uint32_t>(offset));
    put32(b, 14, 40);
    put32(b, 18, w);
    // A negative height marks a top-down image, so -2 is stored as 0xFFFFFFFE. The row order
    // chosen in the loop below has to agree with this sign.
    put32(b, 22, static_cast<uint32_t>(top_down ? -h : h));
    put16(b, 26, 1);
    put16(b, 28, static_cast<uint16_t>(bits));
    put32(b, 46, static_cast<uint32_t>(palette));
    for (int y = 0; y < h; ++y) {
        // In the bottom-up 8-bit file the pixels start at byte 78, so row 1 is stored there and
        // row 0 after it, at 82.
        size_t row = offset + stride * (top_down ? y : h - 1 - y);
        for (int x = 0; x < w; ++x) {
            uint32_t c = expected_pixel(x, y);
            unsigned char bgr[3] = {static_cast<unsigned char>(c), static_cast<unsigned char>(c >> 8),
                                    static_cast<unsigned char>(c >> 16)};
            if (bits == 8) {
                // No two pixels share a palette entry, so a mixed-up index shows as a wrong
                // colour. Pixel (2, 1) uses entry 5, whose colour fills bytes 74 to 76; its fourth
                // byte stays zero.
                size_t index = y * w + x;
                std::memcpy(&b[54 + index * 4], bgr, 3);
                b[row + x] = static_cast<unsigned char>(index);
            } else {
                std::memcpy(&b[row + 3 * x], bgr, 3);
            }
        }
    }
    return b;
}

void expect_image(const Bitmap& bitmap) {
    // A failed ASSERT leaves this function, so the loop below does not ask for pixels outside a
    // bitmap of the wrong size.
    ASSERT_EQ(bitmap.width, 3);
    ASSERT_EQ(bitmap.height, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) EXPECT_EQ(bitmap.at(x, y), expected_pixel(x, y)) << x << ", " << y;
}

TEST(BitmapDecoder, ReadsEightAndTwentyFourBitRowsInEitherOrder) {
    for (int bits : {8, 24})
        for (bool top_down : {false, true}) {
            SCOPED_TRACE(std::to_string(bits) + (top_down ? " bit top-down" : " bit bottom-up"));
            std::vector<unsigned char> file = make_bmp(bits, top_down);
            expect_image(decode_bitmap(file.data(), file.size(), true));
        }
}

TEST(BitmapDecoder, ReadsABareDibAsAResourceHoldsIt) {
    std::vector<unsigned char> file = make_bmp(8, false);
    // The stored pixel offset goes with the 14-byte file header. The pixels must be found from the
    // info header and the palette size: 40 + 6 * 4 puts them at byte 64.
    expect_image(decode_bitmap(file.data() + 14, file.size() - 14, false));
}

TEST(BitmapDecoder, ReadsPastTheColourTableOfATwentyFourBitImage) {
    // A colour table of four entries, which the pixels do not use, after the info header.
    std::vector<unsigned char> file = make_bmp(24, false);
    // The insertion moves the pixels from byte 54 to 70, so the size, the pixel offset and the
    // colour count are all rewritten to match. A decoder that took the table for pixels would
    // return 0xEE bytes.
    file.insert(file.begin() + 54, 16, 0xEE);
    put32(file, 2, static_cast<uint32_t>(file.size()));
    put32(file, 10, 54 + 16);
    put32(file, 46, 4);
    expect_image(decode_bitmap(file.data(), file.size(), true));
    expect_image(decode_bitmap(file.data() + 14, file.size() - 14, false)); // as a resource holds it
}

TEST(BitmapDecoder, AcceptsAMissingPadOnTheLastRow) {
    std::vector<unsigned char> file = make_bmp(8, false);
    file.pop_back(); // the 3-pixel row is padded to 4 bytes
    expect_image(decode_bitmap(file.data(), file.size(), true));
}

struct Malformed {
    const char* name;
    // A plain function pointer is enough because the lambdas below capture nothing; one with a
    // capture would not convert.
    void (*spoil)(std::vector<unsigned char>&);
    const char* reason;
};

TEST(BitmapDecoder, RefusesMalformedInputWithItsReason) {
    // The good file has 86 bytes, with the palette at 54 and the pixels at 78. Height 3 needs a
    // third row that is not there, and size() - 4 is byte 82, a real pixel; the very last byte is
    // only padding.
    const Malformed cases[] = {
        {"empty", [](auto& b) { b.clear(); }, "truncated file header"},
        {"signature", [](auto& b) { b[0] = 'X'; }, "no \"BM\" signature"},
        {"short info header", [](auto& b) { b.resize(30); }, "truncated info header"},
        {"core header", [](auto& b) { put32(b, 14, 12); }, "unsupported info header of 12 bytes"},
        {"planes", [](auto& b) { put16(b, 26, 2); }, "plane count 2"},
        {"4 bits", [](auto& b) { put16(b, 28, 4); }, "4 bits per pixel"},
        {"32 bits", [](auto& b) { put16(b, 28, 32); }, "32 bits per pixel"},
        {"compressed", [](auto& b) { put32(b, 30, 1); }, "compression 1"},
        {"zero width", [](auto& b) { put32(b, 18, 0); }, "width 0 out of range"},
        {"negative width", [](auto& b) { put32(b, 18, static_cast<uint32_t>(-3)); }, "width -3 out of range"},
        {"zero height", [](auto& b) { put32(b, 22, 0); }, "height 0 out of range"},
        {"huge", [](auto& b) { put32(b, 18, 100000); }, "width 100000 out of range"},
        {"palette too big", [](auto& b) { put32(b, 46, 257); }, "palette of 257 colours"},
        {"palette past the end", [](auto& b) { put32(b, 46, 256); }, "truncated palette"},
        {"taller than its pixels", [](auto& b) { put32(b, 22, 3); }, "truncated pixel data"},
        {"pixels offset past the end", [](auto& b) { put32(b, 10, 0x7FFFFFFF); }, "truncated pixel data"},
        {"index beyond palette", [](auto& b) { b[b.size() - 4] = 200; }, "uses colour 200 of a 6-colour palette"},
    };
    for (const Malformed& c : cases) {
        // Each case gets a new file, so one case's damage does not reach the next.
        std::vector<unsigned char> file = make_bmp(8, false);
        c.spoil(file);
        try {
            decode_bitmap(file.data(), file.size(), true);
            ADD_FAILURE() << c.name << ": decoded";
        } catch (const HostError& e) {
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << c.name << ": " << e.what();
        }
    }
}

} // namespace
