/*
 * Works as a counting sort: build() counts the gauges of each cell, sums the counts into start
 * offsets and fills one flat list. meeting() reads the cells under a box, drops repeats by query
 * number and tests the real boxes. Both cut boxes to the canvas first, which keeps cell indices in
 * range.
 */
#include "render/placement_grid.h"

#include <algorithm>

namespace render {

// Needs a non-empty box within the canvas, since division rounds a negative corner towards cell 0.
// The last covered pixel picks the last cell: x 100 with width 28 ends at pixel 127, so column 0
// alone.
PixelBox PlacementGrid::cells_of(const PixelBox& box) const {
    int32_t first_column = box.x / kCell, first_row = box.y / kCell;
    return {first_column, first_row, (box.x + box.width - 1) / kCell - first_column + 1,
            (box.y + box.height - 1) / kCell - first_row + 1};
}

bool PlacementGrid::holds(core::Size canvas, std::span<const PixelBox> boxes) const {
    return canvas == canvas_ && std::equal(boxes.begin(), boxes.end(), boxes_.begin(), boxes_.end());
}

void PlacementGrid::build(core::Size canvas, std::span<const PixelBox> boxes) {
    canvas_ = canvas;
    boxes_.assign(boxes.begin(), boxes.end());
    columns_ = (canvas.width + kCell - 1) / kCell;
    rows_ = (canvas.height + kCell - 1) / kCell;
    const PixelBox all{0, 0, canvas.width, canvas.height};
    // Counted first, then filled: one flat list for every cell.
    std::vector<uint32_t> counts(static_cast<size_t>(columns_) * rows_ + 1, 0);
    auto each_cell = [&](const PixelBox& box, auto&& visit) {
        PixelBox on = intersect(box, all);
        if (on.empty()) return; // off the canvas: never drawn
        PixelBox cells = cells_of(on);
        for (int32_t row = cells.y; row < cells.y + cells.height; ++row)
            for (int32_t column = cells.x; column < cells.x + cells.width; ++column)
                visit(static_cast<size_t>(row) * columns_ + column);
    };
    // Counting one slot ahead lets the running sum yield starts: cells holding 2, 0 and 3 gauges
    // give 0, 2, 2, 5.
    for (const PixelBox& box : boxes) each_cell(box, [&](size_t cell) { ++counts[cell + 1]; });
    for (size_t cell = 1; cell < counts.size(); ++cell) counts[cell] += counts[cell - 1];
    cell_start_ = counts;
    entries_.assign(counts.back(), 0);
    // From here counts holds each cell's write position, hence the copy of the starts taken
    // before. Visiting gauges by index leaves each cell's list in draw order.
    for (uint32_t i = 0; i < boxes.size(); ++i) each_cell(boxes[i], [&](size_t cell) { entries_[counts[cell]++] = i; });
    found_.clear();
    found_.reserve(boxes.size());
    seen_.assign(boxes.size(), 0);
    query_ = 0;
}

std::span<const uint32_t> PlacementGrid::meeting(const PixelBox& box) {
    found_.clear();
    PixelBox on = intersect(box, {0, 0, canvas_.width, canvas_.height});
    if (on.empty()) return {};
    if (++query_ == 0) { // the count came round: what was seen before is forgotten
        std::fill(seen_.begin(), seen_.end(), 0);
        query_ = 1;
    }
    PixelBox cells = cells_of(on);
    for (int32_t row = cells.y; row < cells.y + cells.height; ++row)
        for (int32_t column = cells.x; column < cells.x + cells.width; ++column) {
            size_t cell = static_cast<size_t>(row) * columns_ + column;
            for (uint32_t k = cell_start_[cell]; k < cell_start_[cell + 1]; ++k) {
                uint32_t i = entries_[k];
                if (seen_[i] == query_) continue;
                seen_[i] = query_;
                if (overlap(boxes_[i], on)) found_.push_back(i);
            }
        }
    // A single cell's list is already in draw order; lists gathered from several cells can
    // interleave.
    if (cells.width * cells.height > 1) std::sort(found_.begin(), found_.end());
    return found_;
}

} // namespace render
