// Day and night. By day every colour is drawn as it is. At night an element
// lit with the panel lights (image flag bit 2) is drawn in the panel-light
// tint, warm and a little darker, and every other element is dimmed to 39 %,
// with a faint blue cast, as unlit parts of a panel look under flood lights:
// dark, still readable, and well apart from what the panel lights light.
#pragma once

#include <cstdint>

namespace render {

enum class Lighting { day, night };

// Colours as the renderer holds them: 0x00RRGGBB.
using Rgb = uint32_t;

// A Windows colour value, 0x00BBGGRR, as Rgb.
constexpr Rgb rgb_from_colorref(uint32_t colorref) {
    return ((colorref & 0xFF) << 16) | (colorref & 0xFF00) | ((colorref >> 16) & 0xFF);
}

// Multiplies each channel by a factor out of 255 (truncating), so black stays black.
struct ColourFilter {
    uint32_t red = 255, green = 255, blue = 255;

    constexpr bool operator==(const ColourFilter&) const = default;

    constexpr Rgb apply(Rgb c) const {
        return (((c >> 16) & 0xFF) * red / 255) << 16 | (((c >> 8) & 0xFF) * green / 255) << 8 |
               (c & 0xFF) * blue / 255;
    }
};

constexpr ColourFilter kDaylight = {255, 255, 255};
constexpr ColourFilter kPanelLight = {255, 220, 160};
constexpr ColourFilter kDimmed = {100, 100, 112};

constexpr ColourFilter colour_filter(Lighting lighting, bool lit_at_night) {
    if (lighting == Lighting::day) return kDaylight;
    return lit_at_night ? kPanelLight : kDimmed;
}

} // namespace render
