// Painting an installed gauge allocates nothing per frame: every malloc of
// the process is counted while frames are painted, after a first paint in
// each lighting has made the scaled images.
#include <gtest/gtest.h>

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <sstream>

#include "core/panel.h"
#include "render/canvas.h"
#include "render/font_library.h"
#include "render/gauge_painter.h"

extern "C" void* __libc_malloc(size_t);
extern "C" void* __libc_calloc(size_t, size_t);
extern "C" void* __libc_realloc(void*, size_t);
extern "C" void* __libc_memalign(size_t, size_t);

namespace {
std::atomic<bool> counting{false};
std::atomic<long> allocations{0};
void count() {
    if (counting.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
}
} // namespace

// The C++ allocation functions of libstdc++ end in malloc, so these see them too.
extern "C" void* malloc(size_t size) {
    count();
    return __libc_malloc(size);
}
extern "C" void* calloc(size_t n, size_t size) {
    count();
    return __libc_calloc(n, size);
}
extern "C" void* realloc(void* p, size_t size) {
    count();
    return __libc_realloc(p, size);
}
extern "C" void* memalign(size_t alignment, size_t size) {
    count();
    return __libc_memalign(alignment, size);
}
extern "C" int posix_memalign(void** out, size_t alignment, size_t size) {
    count();
    *out = __libc_memalign(alignment, size);
    return *out ? 0 : ENOMEM;
}
extern "C" void* aligned_alloc(size_t alignment, size_t size) {
    count();
    return __libc_memalign(alignment, size);
}

namespace {

long allocations_while(const auto& work) {
    allocations = 0;
    counting = true;
    work();
    counting = false;
    return allocations;
}

TEST(Allocations, TheCountSeesAMalloc) {
    static void* (*volatile allocate)(size_t) = malloc;
    EXPECT_EQ(allocations_while([] { free(allocate(16)); }), 1);
}

// Each frame as the panel runs it: the update cycle, then the paint.
TEST(Allocations, AFrameAllocatesNothingOnceTheGaugeIsInstalled) {
    std::ostringstream warnings;
    render::FontLibrary fonts(FONT_RULES, warnings);
    panel::Panel panel;
    // Every element kind; twice the background's size, so every image is scaled.
    panel::Gauge& gauge = panel.load(PROBE_PLAIN, {128, 0});
    render::GaugePainter painter(gauge, fonts);
    render::Canvas canvas(gauge.display_size());
    render::PixelTarget target = canvas.target(0, 0, gauge.display_size());
    // Every variable the frames change is in the store before counting starts.
    for (int32_t id : {0x2D, 0x87, 0x80, 0x67}) panel.variables().set(id, 0);
    panel.variables().set(0x6B, 123);
    panel.cycle();
    painter.paint(target, render::Lighting::day);
    painter.paint(target, render::Lighting::night);

    constexpr int kFrames = 200;
    long frames = allocations_while([&] {
        for (int frame = 0; frame < kFrames; ++frame) {
            panel.variables().set(0x2D, frame % 12);        // knob strip slides
            panel.variables().set(0x87, frame % 9);         // tape slides
            panel.variables().set(0x80, (frame % 7) * 100); // slider moves
            panel.variables().set(0x6B, frame % 360);       // text changes
            panel.variables().set(0x67, frame % 2);         // icon switches
            panel.cycle();
            painter.paint(target, frame % 2 ? render::Lighting::night : render::Lighting::day);
        }
    });
    EXPECT_EQ(frames, 0) << frames << " allocations in " << kFrames << " frames";
}

} // namespace
