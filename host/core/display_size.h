// The size at which the panel shows a gauge, and the conversions between its
// displayed pixels and the pixels of the gauge's background bitmap.
//
// The panel gives a width and optionally a height in panel pixels; a missing
// height keeps the background's proportions, truncated (the 130 x 195 throttle
// gauge at width 65 is 97 high). Conversions truncate toward minus infinity, so
// a displayed pixel maps to the background pixel under its top-left corner.
#pragma once

#include <cstdint>

namespace panel {

struct Size {
    int32_t width = 0;
    int32_t height = 0;
    bool operator==(const Size&) const = default;
};

// Largest display width or height a panel may ask for, in panel pixels.
constexpr int32_t kMaxDisplaySide = 16384;

// What the panel asks for: 0 means "not given".
struct RequestedSize {
    int32_t width = 0;
    int32_t height = 0;
};

// The displayed size for a background of `bitmap` pixels.
Size resolve_display_size(RequestedSize requested, Size bitmap);

// floor(value * to / from) without overflow for int32 inputs; `from` > 0.
int32_t scale_coordinate(int32_t value, int32_t to, int32_t from);

} // namespace panel
