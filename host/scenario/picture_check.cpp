#include "scenario/picture_check.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>

#include "core/host_error.h"
#include "platform/picture.h"

namespace scenario {
namespace {

// How far, in 0..255 steps of the four channels together, a text pixel may lie
// from a blend of its neighbours: rasterisers round coverage differently.
constexpr int kBlendTolerance = 24;
// How many pixels two rasterisers may lay a text's ink apart.
constexpr int32_t kInkShift = 4;
constexpr uint32_t kMarked = 0xFFFF00FF;

struct Colour {
    int a, r, g, b;
    explicit Colour(uint32_t p) : a(int(p >> 24)), r(int(p >> 16 & 0xFF)), g(int(p >> 8 & 0xFF)), b(int(p & 0xFF)) {}
};

// Whether `p` lies within the tolerance of a blend of `from` and `to`, or
// beyond `to` by up to half the way from `from`: one rasteriser's fullest
// glyph pixel may be another's two-thirds.
bool near_blend(Colour p, Colour from, Colour to) {
    std::array<double, 4> d{double(to.a - from.a), double(to.r - from.r), double(to.g - from.g),
                            double(to.b - from.b)};
    std::array<double, 4> v{double(p.a - from.a), double(p.r - from.r), double(p.g - from.g), double(p.b - from.b)};
    double length = 0, along = 0;
    for (size_t i = 0; i < 4; ++i) {
        length += d[i] * d[i];
        along += v[i] * d[i];
    }
    double t = length > 0 ? std::clamp(along / length, 0.0, 1.5) : 0.0;
    double distance = 0;
    for (size_t i = 0; i < 4; ++i) distance += (v[i] - t * d[i]) * (v[i] - t * d[i]);
    return distance <= kBlendTolerance * kBlendTolerance;
}

// The colours one picture shows in a text box, the most common first.
struct Palette {
    std::vector<uint32_t> colours;
    uint32_t most_common() const { return colours.empty() ? 0 : colours[0]; }
};

Palette palette(const Picture& picture, const platform::Rect& box) {
    std::map<uint32_t, int64_t> counts;
    for (int32_t y = box.y; y < box.y + box.height; ++y)
        for (int32_t x = box.x; x < box.x + box.width; ++x) ++counts[picture.at(x, y)];
    std::vector<std::pair<int64_t, uint32_t>> by_count;
    for (auto [colour, count] : counts) by_count.emplace_back(-count, colour);
    std::sort(by_count.begin(), by_count.end());
    Palette out;
    for (auto [count, colour] : by_count) out.colours.push_back(colour);
    return out;
}

// Whether `pixel` is a blend of a colour common in the box (its backgrounds)
// and another colour of the box: a glyph pixel at any coverage.
bool blend_of(uint32_t pixel, const Palette& palette) {
    if (std::find(palette.colours.begin(), palette.colours.end(), pixel) != palette.colours.end()) return true;
    Colour p(pixel);
    size_t common = std::min<size_t>(palette.colours.size(), 4);
    for (size_t i = 0; i < common; ++i)
        for (uint32_t other : palette.colours)
            if (near_blend(p, Colour(palette.colours[i]), Colour(other))) return true;
    return false;
}

int distance(uint32_t a, uint32_t b) {
    Colour x(a), y(b);
    return std::max({std::abs(x.a - y.a), std::abs(x.r - y.r), std::abs(x.g - y.g), std::abs(x.b - y.b)});
}

// Where a box's ink lies: the pixels more than halfway from its most common
// colour to the farthest one. Empty without ink.
platform::Rect ink_box(const Picture& picture, const platform::Rect& box, const Palette& palette) {
    uint32_t ground = palette.most_common();
    int farthest = 0;
    for (uint32_t c : palette.colours) farthest = std::max(farthest, distance(c, ground));
    platform::Rect ink{};
    if (farthest == 0) return ink;
    for (int32_t y = box.y; y < box.y + box.height; ++y)
        for (int32_t x = box.x; x < box.x + box.width; ++x)
            if (2 * distance(picture.at(x, y), ground) > farthest) ink = platform::bounding(ink, {x, y, 1, 1});
    return ink;
}

// Whether two ink boxes lie within kInkShift pixels of each other on every side.
bool same_place(const platform::Rect& a, const platform::Rect& b) {
    if (a.empty() || b.empty()) return a.empty() == b.empty();
    return std::abs(a.x - b.x) <= kInkShift && std::abs(a.y - b.y) <= kInkShift &&
           std::abs(a.x + a.width - b.x - b.width) <= kInkShift &&
           std::abs(a.y + a.height - b.y - b.height) <= kInkShift;
}

uint32_t faded(uint32_t pixel) {
    if ((pixel >> 24) == 0) return 0xFF202020;
    uint32_t grey = ((pixel >> 16 & 0xFF) + (pixel >> 8 & 0xFF) + (pixel & 0xFF)) / 9 + 0x30;
    return 0xFF000000 | grey << 16 | grey << 8 | grey;
}

} // namespace

PictureDifference compare_pictures(const Picture& expected, const Picture& actual,
                                   std::span<const platform::Rect> text_boxes) {
    PictureDifference difference;
    difference.marked = Picture(expected.width, expected.height);
    for (size_t i = 0; i < expected.pixels.size(); ++i) difference.marked.pixels[i] = faded(expected.pixels[i]);
    std::vector<bool> differs(expected.pixels.size());
    auto mark = [&](int32_t x, int32_t y) { differs[static_cast<size_t>(y) * expected.width + x] = true; };

    std::vector<bool> in_text(expected.pixels.size());
    for (platform::Rect box : text_boxes) {
        box = platform::intersect(box, {0, 0, expected.width, expected.height});
        if (box.empty()) continue;
        Palette want = palette(expected, box), got = palette(actual, box);
        platform::Rect want_ink = ink_box(expected, box, want), got_ink = ink_box(actual, box, got);
        bool placed = same_place(want_ink, got_ink);
        for (int32_t y = box.y; y < box.y + box.height; ++y)
            for (int32_t x = box.x; x < box.x + box.width; ++x) {
                in_text[static_cast<size_t>(y) * expected.width + x] = true;
                uint32_t w = expected.at(x, y), g = actual.at(x, y);
                bool inked = platform::overlap(want_ink, {x, y, 1, 1}) || platform::overlap(got_ink, {x, y, 1, 1});
                if (w != g && (!blend_of(g, want) || !blend_of(w, got) || (!placed && inked))) mark(x, y);
            }
    }
    for (int32_t y = 0; y < expected.height; ++y)
        for (int32_t x = 0; x < expected.width; ++x) {
            size_t i = static_cast<size_t>(y) * expected.width + x;
            if (!in_text[i] && expected.pixels[i] != actual.pixels[i]) differs[i] = true;
            if (!differs[i]) continue;
            difference.marked.pixels[i] = kMarked;
            if (difference.count++ == 0) {
                difference.x = x;
                difference.y = y;
                difference.expected = expected.pixels[i];
                difference.got = actual.pixels[i];
            }
        }
    return difference;
}

Picture read_picture(const std::string& path) {
    Picture picture;
    std::string reason;
    if (!platform::read_png(path, picture.pixels, picture.width, picture.height, reason))
        throw core::HostError(path + ": cannot read the picture: " + reason);
    return picture;
}

} // namespace scenario
