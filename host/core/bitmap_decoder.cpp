// Our own DIB decoder: only the forms the modules carry, every read bounds-checked.
#include "core/bitmap.h"

#include <string>

#include "core/host_error.h"

namespace core {
namespace {

constexpr size_t kFileHeaderSize = 14;
constexpr size_t kInfoHeaderSize = 40; // BITMAPINFOHEADER; V4/V5 headers extend it
constexpr uint32_t kBiRgb = 0;

// Little-endian reads within a bounded buffer.
class Reader {
public:
    // Keeps the pointer without copying, so the buffer must outlive the reader.
    Reader(const unsigned char* data, size_t size) : data_(data), size_(size) {}
    // Compares by subtraction because offset + count could wrap around. With 54 bytes, offset 50
    // and count 4 pass and count 5 fails; offset 60 fails the first test, before 54 - 60 is worked
    // out.
    bool has(size_t offset, size_t count) const { return offset <= size_ && count <= size_ - offset; }
    // The reads check nothing themselves: has() must have covered their bytes first.
    uint16_t u16(size_t at) const { return static_cast<uint16_t>(data_[at] | data_[at + 1] << 8); }
    uint32_t u32(size_t at) const {
        // Each byte is widened to unsigned before its shift, since a high byte shifted by 24 as an
        // int would reach the sign bit.
        return static_cast<uint32_t>(data_[at]) | static_cast<uint32_t>(data_[at + 1]) << 8 |
               static_cast<uint32_t>(data_[at + 2]) << 16 | static_cast<uint32_t>(data_[at + 3]) << 24;
    }
    int32_t i32(size_t at) const { return static_cast<int32_t>(u32(at)); }
    const unsigned char* at(size_t offset) const { return data_ + offset; }

private:
    const unsigned char* data_;
    size_t size_;
};

[[noreturn]] void fail(const std::string& what) { throw HostError(what); }

uint32_t argb(uint32_t r, uint32_t g, uint32_t b) { return 0xFF000000u | r << 16 | g << 8 | b; }

} // namespace

// Every size and offset is checked before the pixel vector is allocated, so a header that claims
// more than the data holds is refused first. Only palette indexes are checked later, pixel by
// pixel.
Bitmap decode_bitmap(const unsigned char* data, size_t size, bool has_file_header) {
    Reader in(data, size);
    size_t info = 0;
    size_t pixel_offset = 0; // 0: right after the palette
    if (has_file_header) {
        if (!in.has(0, kFileHeaderSize)) fail("truncated file header");
        if (data[0] != 'B' || data[1] != 'M') fail("not a BMP file (no \"BM\" signature)");
        // Counted from the start of the file, like every offset used here, so it needs no
        // adjustment.
        pixel_offset = in.u32(10);
        info = kFileHeaderSize;
    }
    // The first four bytes give the header's own length, which has to be known before the rest can
    // be checked.
    if (!in.has(info, 4)) fail("truncated info header");
    uint32_t info_size = in.u32(info);
    if (info_size < kInfoHeaderSize) fail("unsupported info header of " + std::to_string(info_size) + " bytes");
    if (!in.has(info, info_size)) fail("truncated info header");

    int32_t width = in.i32(info + 4);
    int32_t raw_height = in.i32(info + 8);
    uint16_t planes = in.u16(info + 12);
    uint16_t bits = in.u16(info + 14);
    uint32_t compression = in.u32(info + 16);
    uint32_t colours_used = in.u32(info + 32);

    if (planes != 1) fail("plane count " + std::to_string(planes) + ", expected 1");
    if (bits != 8 && bits != 24) fail(std::to_string(bits) + " bits per pixel, expected 8 or 24");
    if (compression != kBiRgb) fail("compression " + std::to_string(compression) + ", expected none (BI_RGB)");
    if (width <= 0 || width > kMaxBitmapSide) fail("width " + std::to_string(width) + " out of range");
    // The limits also keep the negation below within range, as the smallest int32 has no positive
    // counterpart.
    if (raw_height == 0 || raw_height < -kMaxBitmapSide || raw_height > kMaxBitmapSide)
        fail("height " + std::to_string(raw_height) + " out of range");
    bool top_down = raw_height < 0;
    int32_t height = top_down ? -raw_height : raw_height;

    // The colour table follows the info header, at any depth: 8-bit images
    // default to 256 colours; a 24-bit image may carry one (biClrUsed) that its
    // pixels do not use.
    size_t palette_offset = info + info_size;
    size_t palette_count = bits == 8 && colours_used == 0 ? 256 : colours_used;
    if (bits == 8 && palette_count > 256) fail("palette of " + std::to_string(colours_used) + " colours, at most 256");
    // The division comes first so that palette_count * 4 cannot overflow: a 24-bit image's colour
    // count has no limit of 256 and may be any 32-bit number.
    if (palette_count > size / 4 || !in.has(palette_offset, palette_count * 4)) fail("truncated palette");
    if (pixel_offset == 0) pixel_offset = palette_offset + palette_count * 4;

    size_t row_bytes = static_cast<size_t>(width) * (bits / 8);
    // Rows are padded to a multiple of four bytes: 5 pixels of 24 bits take 15 bytes and a stride
    // of 16.
    size_t stride = (row_bytes + 3) & ~static_cast<size_t>(3);
    // The last row's padding may be missing; the pixels themselves may not.
    size_t needed = stride * static_cast<size_t>(height - 1) + row_bytes;
    if (!in.has(pixel_offset, needed)) fail("truncated pixel data");

    uint32_t palette[256] = {};
    // Skipped for 24-bit images, whose colour count could run past the 256 entries of the array.
    for (size_t i = 0; bits == 8 && i < palette_count; ++i) {
        const unsigned char* p = in.at(palette_offset + i * 4); // blue, green, red, reserved
        palette[i] = argb(p[2], p[1], p[0]);
    }

    Bitmap bitmap;
    bitmap.width = width;
    bitmap.height = height;
    bitmap.pixels.resize(static_cast<size_t>(width) * height);
    for (int32_t row = 0; row < height; ++row) {
        // In a bottom-up image of height 4, stored row 0 becomes row 3 of the bitmap.
        int32_t y = top_down ? row : height - 1 - row;
        const unsigned char* src = in.at(pixel_offset + stride * static_cast<size_t>(row));
        uint32_t* dst = &bitmap.pixels[static_cast<size_t>(y) * width];
        for (int32_t x = 0; x < width; ++x) {
            if (bits == 8) {
                unsigned index = src[x];
                if (index >= palette_count)
                    fail("pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") uses colour " +
                         std::to_string(index) + " of a " + std::to_string(palette_count) + "-colour palette");
                dst[x] = palette[index];
            } else {
                const unsigned char* p = src + 3 * x;
                dst[x] = argb(p[2], p[1], p[0]);
            }
        }
    }
    return bitmap;
}

} // namespace core
