#include "render/damage.h"

namespace render {

void Damage::add(PixelBox box) {
    if (box.empty()) return;
    box.x += origin_x_;
    box.y += origin_y_;
    // A box that grew by a merge may reach boxes of the group passed already:
    // one more pass over the group, only then.
    for (bool grown = true; grown;) {
        grown = false;
        for (size_t i = group_; i < boxes_.size();) {
            if (overlap(boxes_[i], box)) {
                PixelBox both = bounding(box, boxes_[i]);
                grown = grown || !(both == box);
                box = both;
                boxes_[i] = boxes_.back();
                boxes_.pop_back();
            } else {
                ++i;
            }
        }
    }
    boxes_.push_back(box);
}

} // namespace render
