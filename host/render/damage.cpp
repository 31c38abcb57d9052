#include "render/damage.h"

namespace render {

void Damage::add(PixelBox box) {
    if (box.empty()) return;
    box.x += origin_x_;
    box.y += origin_y_;
    // Each merge may reach further boxes, so look again from the start.
    for (size_t i = 0; i < count_;) {
        if (overlap(boxes_[i], box)) {
            box = bounding(box, boxes_[i]);
            boxes_[i] = boxes_[--count_];
            i = 0;
        } else {
            ++i;
        }
    }
    if (count_ == kRoom) {
        for (size_t i = 0; i < count_; ++i) box = bounding(box, boxes_[i]);
        count_ = 0;
    }
    boxes_[count_++] = box;
}

} // namespace render
