/*
 * Holds a picture as one block of pixels with rows back to back, refusing bad sizes by exception,
 * and counts every hand-out for drawing.
 */
#include "render/canvas.h"

#include <algorithm>
#include <atomic>
#include <new>

#include "core/host_error.h"
#include "platform/picture.h"

namespace render {
namespace {
std::atomic<uint64_t> canvases_made{0};

core::Size checked(core::Size size) {
    if (size.width <= 0 || size.height <= 0 || size.width > kMaxCanvasSide || size.height > kMaxCanvasSide)
        throw core::HostError("image size " + std::to_string(size.width) + " x " + std::to_string(size.height) +
                               " is not between 1 and " + std::to_string(kMaxCanvasSide) + " pixels a side");
    return size;
}

std::vector<uint32_t> clear_pixels(core::Size size) {
    try {
        // The largest size, 16384 x 16384, asks for 268,435,456 words, or 1 GiB, which a 32-bit
        // process may well be refused.
        return std::vector<uint32_t>(static_cast<size_t>(size.width) * size.height, kClearPixel);
    } catch (const std::bad_alloc&) {
        throw core::HostError("cannot make a " + std::to_string(size.width) + " x " + std::to_string(size.height) +
                               " image: out of memory");
    }
}
} // namespace

// size_ is declared before pixels_, so checked() throws before any memory is asked for; identities
// start at 1.
Canvas::Canvas(core::Size size) : size_(checked(size)), pixels_(clear_pixels(size)), identity_(++canvases_made) {}

void Canvas::fill(Rgb colour) {
    ++drawings_;
    std::fill(pixels_.begin(), pixels_.end(), opaque(colour));
}

PixelTarget Canvas::target(int32_t x, int32_t y, core::Size size) {
    // Counted at the hand-out, even if nothing is then painted, because writes through the target
    // go straight to the pixels unseen.
    ++drawings_;
    return {pixels_.data(), stride(), size_, x, y, size};
}

void Canvas::write_png(const std::string& path) const {
    std::string reason;
    if (!platform::write_png(path, pixels_.data(), size_.width, size_.height, stride(), reason))
        throw core::HostError(path + ": cannot write the PNG: " + reason);
}

} // namespace render
