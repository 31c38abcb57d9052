// Where the pixels of a gauge's art land at its display size.
//
// A displayed pixel shows what lies under its top-left corner: displayed
// column X shows art column floor(X * art / display). The host turns mouse
// points into art points by the same rule, so a click lands on what is seen
// under the pointer. An edge at art coordinate p therefore falls on displayed
// column ceil(p * display / art), and an element of width w at x covers the
// displayed columns ceil(x * k) .. ceil((x + w) * k) - 1 (k = display / art).
#pragma once

#include <algorithm>
#include <cstdint>

#include "core/display_size.h"
#include "platform/rect.h"

namespace render {

// One axis: `art` pixels of the background bitmap shown on `display` pixels.
struct AxisScale {
    int32_t art = 1;
    int32_t display = 1;

    bool operator==(const AxisScale&) const = default;

    // The art coordinate under displayed pixel `displayed`.
    int32_t source(int32_t displayed) const { return core::scale_coordinate(displayed, art, display); }
    // The first displayed pixel at or past art coordinate `p`, held to
    // +-kFarAway: a box far off the gauge keeps a width that an int32 holds.
    int32_t edge(int32_t p) const { return std::clamp(core::scale_edge(p, display, art), -kFarAway, kFarAway); }
    // A movement of `d` art pixels, to the nearest displayed pixel (halves up).
    // Movements beyond any display are held at +-kFarAway so Cairo's fixed-point
    // coordinates never wrap.
    int32_t displacement(double d) const;
    // The fraction of an art pixel between displayed pixel `displayed`'s corner
    // and the start of the art pixel under it: 0 <= result < 1.
    double source_fraction(int32_t displayed) const;

    static constexpr int32_t kFarAway = 1 << 20;
};

struct DisplayScale {
    AxisScale x, y;

    bool operator==(const DisplayScale&) const = default;

    // Scale of a gauge whose background of `art` pixels is shown at `display`.
    static DisplayScale of(core::Size art, core::Size display) {
        return {{art.width, display.width}, {art.height, display.height}};
    }
};

// A box of displayed pixels.
using PixelBox = platform::Rect;
using platform::bounding;
using platform::intersect;
using platform::overlap;

// The displayed box of an art box at (x, y) of w x h.
inline PixelBox displayed_box(const DisplayScale& scale, int32_t x, int32_t y, int32_t w, int32_t h) {
    int32_t left = scale.x.edge(x), top = scale.y.edge(y);
    return {left, top, scale.x.edge(x + w) - left, scale.y.edge(y + h) - top};
}

} // namespace render
