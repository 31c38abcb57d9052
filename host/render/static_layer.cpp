/*
 * Keeps one image and the stamps it stands for; remake() reallocates only when the size changes,
 * so older pixels remain until painted over.
 */
#include "render/static_layer.h"

namespace render {

void StaticLayer::remake(core::Size size, const std::vector<uint64_t>& stamps) {
    if (pixels_.width != size.width || pixels_.height != size.height) pixels_ = PixelImage(size.width, size.height);
    stamps_ = stamps;
    made_ = true;
}

PixelTarget StaticLayer::target(int32_t x, int32_t y, core::Size size) {
    return {pixels_.pixels.data(), pixels_.width, {pixels_.width, pixels_.height}, x, y, size};
}

} // namespace render
