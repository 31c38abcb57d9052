// A rectangle of pixels, from its top-left corner; shared by the platform
// interfaces (a window's changed rectangles, a text mask's inked part).
#pragma once

#include <algorithm>
#include <cstdint>

namespace platform {

struct Rect {
    int32_t x = 0, y = 0;
    int32_t width = 0, height = 0;

    bool empty() const { return width <= 0 || height <= 0; }
    bool operator==(const Rect&) const = default;
};

// The overlap of two boxes; empty if they do not meet.
inline Rect intersect(const Rect& a, const Rect& b) {
    int32_t left = std::max(a.x, b.x), top = std::max(a.y, b.y);
    int32_t right = std::min(a.x + a.width, b.x + b.width), bottom = std::min(a.y + a.height, b.y + b.height);
    return {left, top, std::max(right - left, 0), std::max(bottom - top, 0)};
}

inline bool overlap(const Rect& a, const Rect& b) { return !intersect(a, b).empty(); }

// The smallest box holding both; an empty box adds nothing.
inline Rect bounding(const Rect& a, const Rect& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    int32_t left = std::min(a.x, b.x), top = std::min(a.y, b.y);
    int32_t right = std::max(a.x + a.width, b.x + b.width), bottom = std::max(a.y + a.height, b.y + b.height);
    return {left, top, right - left, bottom - top};
}

} // namespace platform
