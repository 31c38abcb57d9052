// A gauge's MouseRect list as a tree of boxes in background pixels, and the
// hit test over it.
//
// A box (x, y, w, h) holds the points x <= px < x + w and y <= py < y + h: the
// pixel column on the line two knob halves share belongs to the right half
// alone, and a 97-row lever area covers rows 0 to 96. Should boxes overlap
// anyway, the first matching child in list order wins. Only the outermost
// parent's box (0, 0, 0, 0) stands for the whole gauge.
#pragma once

#include <cstdint>
#include <vector>

#include "core/display_size.h"
#include "mouse_rect.h"

namespace core {

struct MouseArea {
    const MouseRect* rect = nullptr; // the module's record
    int32_t x = 0, y = 0;            // absolute top-left in background pixels
    int32_t width = 0, height = 0;
    std::vector<MouseArea> children; // parents only, in list order

    bool is_child() const { return rect->kind == kMouseChild; }
    bool contains(int32_t px, int32_t py) const {
        return px >= x && py >= y && px - x < width && py - y < height;
    }
};

class MouseAreas {
public:
    // Reads `list` up to its end-of-list record. Throws HostError naming the
    // record when parents and ends do not balance, a kind is unknown or a box
    // lies beyond kMaxArtCoordinate.
    MouseAreas(const MouseRect* list, Size background);

    const MouseArea& outermost() const { return outermost_; }

    // The child under a background point, or null.
    const MouseArea* child_at(int32_t px, int32_t py) const;

    // The help id of the innermost parent under the point that has one, or 0.
    int32_t help_at(int32_t px, int32_t py) const;

    // The innermost parent under the point, or null outside the outermost one.
    const MouseArea* parent_at(int32_t px, int32_t py) const;

private:
    MouseArea outermost_;
};

} // namespace core
