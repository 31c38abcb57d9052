// The size at which the panel shows a gauge, and the conversions between its
// displayed pixels and the pixels of the gauge's background bitmap.
//
// The panel gives a width and optionally a height in panel pixels; a missing
// height keeps the background's proportions, truncated (the 130 x 195 throttle
// gauge at width 65 is 97 high). Conversions truncate toward minus infinity, so
// a displayed pixel maps to the background pixel under its top-left corner,
// and an edge at background coordinate p falls on the first displayed pixel
// at or past it, ceil(p * display / background).
#pragma once

#include <cstdint>

namespace core {

struct Size {
    int32_t width = 0;
    int32_t height = 0;
    bool operator==(const Size&) const = default;
};

// Largest display width or height a gauge is shown at, in panel pixels: asked
// for, or derived from the background's proportions.
constexpr int32_t kMaxDisplaySide = 16384;

// Element positions, text boxes and mouse boxes of a gauge lie within this many
// background pixels of its corner, far beyond any background: whatever is
// worked out from them stays within int32 at every display size.
constexpr int32_t kMaxArtCoordinate = 1 << 20;
constexpr bool within_art_reach(int64_t v) { return v >= -kMaxArtCoordinate && v <= kMaxArtCoordinate; }

// What the panel asks for: 0 means "not given".
struct RequestedSize {
    int32_t width = 0;
    int32_t height = 0;
};

// The displayed size for a background of `bitmap` pixels. Throws HostError
// when a derived height is larger than kMaxDisplaySide.
Size resolve_display_size(RequestedSize requested, Size bitmap);

// floor(value * to / from) for int32 inputs, held to the int32 range; `from` > 0.
int32_t scale_coordinate(int32_t value, int32_t to, int32_t from);
// ceil(value * to / from), likewise: where an edge at `value` lands.
int32_t scale_edge(int32_t value, int32_t to, int32_t from);

} // namespace core
