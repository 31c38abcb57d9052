// The boxes of a picture that must be painted again: where what an element
// shows now may differ from what was painted there.
//
// Boxes are added in groups, one for each gauge (move_to starts the next):
// boxes of one group that overlap are merged into the box that holds both, so
// a gauge's own changes paint no pixel twice. Boxes of different groups are
// kept apart even where they overlap (gauges placed over each other): each
// box is painted as a whole paint would leave it, so such a pixel is only
// painted twice. Merging looks only at the group, so a frame's cost grows
// with its gauges, not with their square.
//
// The list never collapses into one box: its room grows as needed (reserve
// makes it ahead) and is kept when cleared.
#pragma once

#include <cstddef>
#include <vector>

#include "render/display_scale.h"

namespace render {

class Damage {
public:
    // Boxes added from now on are moved by (x, y) (the corner of the gauge
    // that adds them, when the boxes are the panel's) and make a new group.
    void move_to(int32_t x, int32_t y) {
        origin_x_ = x;
        origin_y_ = y;
        group_ = boxes_.size();
    }
    // Room for `boxes` boxes from here on, so that adding them allocates nothing.
    void reserve(size_t boxes) { boxes_.reserve(boxes); }
    // An empty box adds nothing.
    void add(PixelBox box);
    void clear() {
        boxes_.clear();
        group_ = 0;
    }

    bool empty() const { return boxes_.empty(); }
    size_t size() const { return boxes_.size(); }
    const PixelBox* begin() const { return boxes_.data(); }
    const PixelBox* end() const { return boxes_.data() + boxes_.size(); }

private:
    std::vector<PixelBox> boxes_;
    size_t group_ = 0; // the first box of the group being added
    int32_t origin_x_ = 0, origin_y_ = 0;
};

} // namespace render
