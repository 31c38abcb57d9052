// The boxes of a picture that must be painted again: where what an element
// shows now may differ from what was painted there. Boxes that overlap are
// merged into the box that holds both, so no pixel is painted twice. The list
// has a fixed room and never allocates; past its room everything is merged into
// one box, which still holds every pixel that changed.
#pragma once

#include <array>
#include <cstddef>

#include "render/display_scale.h"

namespace render {

class Damage {
public:
    static constexpr size_t kRoom = 128;

    // Boxes added from now on are moved by (x, y): the corner of the gauge
    // that adds them, when the boxes are the panel's.
    void move_to(int32_t x, int32_t y) {
        origin_x_ = x;
        origin_y_ = y;
    }
    // An empty box adds nothing.
    void add(PixelBox box);
    void clear() { count_ = 0; }

    bool empty() const { return count_ == 0; }
    const PixelBox* begin() const { return boxes_.data(); }
    const PixelBox* end() const { return boxes_.data() + count_; }

private:
    std::array<PixelBox, kRoom> boxes_;
    size_t count_ = 0;
    int32_t origin_x_ = 0, origin_y_ = 0;
};

} // namespace render
