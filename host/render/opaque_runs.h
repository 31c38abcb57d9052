// The opaque pixels of an image, row by row, as runs of columns. An image
// whose clear pixels lie in long stretches (a gauge's face around its
// windows) is drawn by copying its runs, without reading what lies under
// its clear pixels; one whose runs are short is drawn pixel by pixel.
#pragma once

#include <cstdint>
#include <vector>

#include "render/pixel_image.h"

namespace render {

struct OpaqueRuns {
    struct Run {
        int32_t begin, end; // columns begin .. end - 1
    };
    std::vector<uint32_t> first; // each row's first run, and one past the last row's; empty: not worth it
    std::vector<Run> runs;

    bool empty() const { return first.empty(); }
    // The runs of `image`, or none when they are too short for copying them
    // to beat drawing the image pixel by pixel.
    static OpaqueRuns of(const PixelImage& image);
};

} // namespace render
