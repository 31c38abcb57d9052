#include "render/opaque_runs.h"

namespace render {
namespace {

// A run is copied by a call of its own; drawing pixel by pixel runs
// vectorised. Runs are worth it only when a run holds this many of the
// image's pixels (opaque and clear) on average.
constexpr size_t kPixelsPerRun = 32;

} // namespace

OpaqueRuns OpaqueRuns::of(const PixelImage& image) {
    OpaqueRuns made;
    made.first.reserve(static_cast<size_t>(image.height) + 1);
    for (int32_t y = 0; y < image.height; ++y) {
        made.first.push_back(static_cast<uint32_t>(made.runs.size()));
        const uint32_t* row = image.pixels.data() + static_cast<size_t>(y) * image.width;
        for (int32_t x = 0; x < image.width;) {
            if (is_clear(row[x])) {
                ++x;
                continue;
            }
            int32_t begin = x;
            while (x < image.width && !is_clear(row[x])) ++x;
            made.runs.push_back({begin, x});
        }
    }
    made.first.push_back(static_cast<uint32_t>(made.runs.size()));
    if (made.runs.size() * kPixelsPerRun > image.pixels.size()) return {};
    return made;
}

} // namespace render
