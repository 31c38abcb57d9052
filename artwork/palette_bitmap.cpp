/*
 * Turns a drawn surface into an 8-bit BMP, built whole in memory and then written in one go. The
 * pixels are read twice: first to count the colours, from which the palette and a colour-to-index
 * table are made, then to write one index per pixel. Black keeps an entry of its own throughout.
 */
#include "palette_bitmap.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <vector>

namespace {

uint32_t rgb_at(const unsigned char* row, int x) {
    uint32_t argb;
    std::memcpy(&argb, row + 4 * x, 4);
    // Cairo leaves the top byte of an RGB24 pixel unused, so it must not make equal colours
    // differ.
    return argb & 0xFFFFFF; // artwork is opaque
}

int distance(uint32_t a, uint32_t b) {
    int dr = int((a >> 16) & 255) - int((b >> 16) & 255);
    int dg = int((a >> 8) & 255) - int((b >> 8) & 255);
    int db = int(a & 255) - int(b & 255);
    return dr * dr + dg * dg + db * db;
}

std::vector<uint32_t> choose_palette(const std::map<uint32_t, int>& counts) {
    std::vector<std::pair<int, uint32_t>> by_count;
    for (auto [colour, n] : counts) by_count.push_back({n, colour});
    // Stable, so colours with equal counts stay in the map's ascending order and the cut at 256
    // entries falls the same way each time.
    std::stable_sort(by_count.begin(), by_count.end(), [](auto& a, auto& b) { return a.first > b.first; });
    std::vector<uint32_t> palette;
    // Black goes in before the others, however rare it is, so that the 256 limit cannot push it
    // out.
    if (counts.count(0)) palette.push_back(0);
    for (auto& [n, colour] : by_count)
        if (palette.size() < 256 && colour != 0) palette.push_back(colour);
    // Ascending order puts black, when present, at index 0.
    std::sort(palette.begin(), palette.end());
    return palette;
}

uint8_t nearest(const std::vector<uint32_t>& palette, uint32_t colour) {
    int best = -1, best_distance = 0;
    for (size_t i = 0; i < palette.size(); ++i) {
        if (palette[i] == 0 && colour != 0) continue; // only black maps to black
        int d = distance(palette[i], colour);
        // A colour in the palette has distance 0 and finds itself; on a tie the lower index stays.
        if (best < 0 || d < best_distance) best = int(i), best_distance = d;
    }
    return uint8_t(best);
}

void put16(std::vector<uint8_t>& out, uint16_t v) { out.push_back(v & 255), out.push_back(v >> 8); }
void put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back((v >> (8 * i)) & 255);
}

} // namespace

bool write_palette_bitmap(cairo_surface_t* surface, const std::string& path, std::string* error) {
    cairo_surface_flush(surface);
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* pixels = cairo_image_surface_get_data(surface);

    std::map<uint32_t, int> counts;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) ++counts[rgb_at(pixels + y * stride, x)];
    const std::vector<uint32_t> palette = choose_palette(counts);
    std::map<uint32_t, uint8_t> index;
    for (auto [colour, n] : counts) index[colour] = nearest(palette, colour);

    // BMP rows are padded to a multiple of four bytes: a width of 33 takes 36.
    const int row_bytes = (width + 3) & ~3;
    const uint32_t image_size = uint32_t(row_bytes) * uint32_t(height);
    // File header, info header and 256 four-byte palette entries, 1078 bytes. The palette is
    // written at full length even for a few colours, which keeps this offset constant.
    const uint32_t data_offset = 14 + 40 + 256 * 4;
    std::vector<uint8_t> out;
    out.push_back('B'), out.push_back('M');
    put32(out, data_offset + image_size), put32(out, 0), put32(out, data_offset);
    put32(out, 40), put32(out, uint32_t(width)), put32(out, uint32_t(height));
    put16(out, 1), put16(out, 8), put32(out, 0), put32(out, image_size);
    put32(out, 2835), put32(out, 2835), put32(out, 256), put32(out, 0);
    for (int i = 0; i < 256; ++i) {
        uint32_t c = i < int(palette.size()) ? palette[i] : 0;
        out.push_back(c & 255), out.push_back((c >> 8) & 255), out.push_back((c >> 16) & 255), out.push_back(0);
    }
    // A positive height in the header means that the bottom row is stored first.
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) out.push_back(index[rgb_at(pixels + y * stride, x)]);
        for (int x = width; x < row_bytes; ++x) out.push_back(0);
    }

    FILE* file = std::fopen(path.c_str(), "wb");
    bool written = file && std::fwrite(out.data(), 1, out.size(), file) == out.size();
    // Buffered bytes may reach the disk only at the close, so its failure counts as a failed
    // write.
    if (file && std::fclose(file) != 0) written = false;
    if (!written && error) *error = path + ": cannot write bitmap";
    return written;
}
