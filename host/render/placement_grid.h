// Which gauges of a panel a box meets, found without trying every gauge: the
// canvas is cut into square cells, and each cell lists the gauges whose box
// reaches into it. A box is tried only against the gauges of the cells it
// covers, so a panel's frame grows with its gauges, not with gauges times
// changed boxes.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "core/display_size.h"
#include "render/display_scale.h"

namespace render {

class PlacementGrid {
public:
    // `boxes` are the gauges' boxes on a canvas of that size, in draw order.
    // Allocates; nothing else does once built.
    void build(core::Size canvas, std::span<const PixelBox> boxes);
    // Whether it was built for these.
    bool holds(core::Size canvas, std::span<const PixelBox> boxes) const;

    // The gauges (their indices in build's boxes) whose box meets `box` on
    // the canvas, in draw order; valid until the next call.
    std::span<const uint32_t> meeting(const PixelBox& box);

private:
    static constexpr int32_t kCell = 128; // pixels a side

    PixelBox cells_of(const PixelBox& box) const; // columns and rows of the cells a box on the canvas covers

    core::Size canvas_;
    int32_t columns_ = 0, rows_ = 0;
    std::vector<PixelBox> boxes_;
    std::vector<uint32_t> cell_start_; // each cell's first entry, and one past the last cell's
    std::vector<uint32_t> entries_;    // the gauges of each cell in turn, in draw order
    std::vector<uint32_t> found_;
    std::vector<uint32_t> seen_; // per gauge, the last query that found it in a cell
    uint32_t query_ = 0;
};

} // namespace render
