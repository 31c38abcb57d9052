/*
 * Stands in for a display with memory alone: a window lends one buffer to draw in, and present()
 * copies rectangles of it into a second one, the picture a test reads. Events wait in a map keyed
 * by due time, from which wait_event() takes the earliest while moving the clock. The caller owns
 * the windows and the system keeps bare pointers to them, so a window takes itself off the list
 * when destroyed, and the system must outlive its windows.
 */
#include "platform/headless/headless_window.h"

#include <algorithm>

namespace platform::headless {

HeadlessWindow::HeadlessWindow(HeadlessSystem& system, WindowId id, std::string title, Rect box,
                               const Window* owner)
    : system_(system), id_(id), title_(std::move(title)), box_(box), owner_(owner),
      pixels_(static_cast<size_t>(std::max(0, box.width)) * std::max(0, box.height)) {}

HeadlessWindow::~HeadlessWindow() { system_.closed(this); }

void HeadlessWindow::raise() { system_.raised(this); }

void HeadlessWindow::resize(WindowSize size) {
    box_.width = size.width;
    box_.height = size.height;
    // Only the screen's picture is renewed here; the lent buffer keeps its old size until the next
    // lend_pixels() finds that the sizes differ.
    pixels_.assign(static_cast<size_t>(size.width) * size.height, 0);
    system_.post({.type = Event::resize, .window = id_});
}

WindowPixels HeadlessWindow::lend_pixels() {
    WindowSize now = size();
    bool kept = now == lent_size_ && !lent_.empty();
    if (!kept) {
        lent_size_ = now;
        bool empty = now.width <= 0 || now.height <= 0;
        // A 100 x 50 window gets rows of 103 words, 5150 in all.
        lent_.assign(empty ? 0 : static_cast<size_t>(now.width + kRowPadding) * now.height, kUnpainted);
    }
    if (lent_.empty()) return {};
    return {lent_.data(), now, now.width + kRowPadding, kept};
}

void HeadlessWindow::present(std::span<const Rect> changed) {
    bool copied = false;
    for (const Rect& r : changed) {
        int32_t x0 = std::max(r.x, 0), y0 = std::max(r.y, 0);
        // Clipped to both sizes, which differ between a resize and the next lend. With 100 columns
        // lent, a window now 80 wide and a rectangle spanning 60 to 120, columns 60 to 79 are
        // copied.
        int32_t x1 = std::min({r.x + r.width, lent_size_.width, box_.width});
        int32_t y1 = std::min({r.y + r.height, lent_size_.height, box_.height});
        for (int32_t y = y0; y < y1; ++y) {
            auto row = lent_.begin() + static_cast<ptrdiff_t>(y) * (lent_size_.width + kRowPadding);
            std::copy(row + x0, row + x1, pixels_.begin() + static_cast<ptrdiff_t>(y) * box_.width + x0);
        }
        if (x1 > x0 && y1 > y0) {
            copied = true;
            pixels_presented_ += int64_t(x1 - x0) * (y1 - y0);
        }
    }
    if (copied) ++presents_;
}

std::unique_ptr<Window> HeadlessSystem::open_window(const std::string& title, WindowSize size,
                                                    const WindowPlace& place) {
    Rect box{0, 0, std::min(size.width, screen_.width), std::min(size.height, screen_.height)};
    // On the default screen an 800 x 600 window is centred at 240, 212.
    box.x = place.corner ? place.corner->x : screen_.x + (screen_.width - box.width) / 2;
    box.y = place.corner ? place.corner->y : screen_.y + (screen_.height - box.height) / 2;
    auto window = std::make_unique<HeadlessWindow>(*this, next_id_++, title, box, place.owner);
    windows_.push_back(window.get());
    return window;
}

bool HeadlessSystem::wait_event(Event& event, int32_t timeout_ms) {
    auto first = queue_.begin();
    // With the clock at 100 and an event due at 150, a timeout of 30 leaves it queued and moves
    // the clock to 130; a timeout of 50 delivers it at 150.
    if (first == queue_.end() || first->first > now_ + static_cast<uint64_t>(std::max(0, timeout_ms))) {
        now_ += static_cast<uint64_t>(std::max(0, timeout_ms));
        return false;
    }
    // An event already overdue must not turn the clock back.
    now_ = std::max(now_, first->first);
    event = first->second;
    queue_.erase(first);
    return true;
}

void HeadlessSystem::post_at(uint64_t at, const Event& event) { queue_.emplace(at, event); }

HeadlessWindow* HeadlessSystem::window(WindowId id) const {
    for (HeadlessWindow* w : windows_)
        if (w->id() == id) return w;
    return nullptr;
}

HeadlessWindow* HeadlessSystem::window_titled(std::string_view title) const {
    for (HeadlessWindow* w : windows_)
        if (w->title() == title) return w;
    return nullptr;
}

void HeadlessSystem::closed(HeadlessWindow* window) { std::erase(windows_, window); }

void HeadlessSystem::raised(HeadlessWindow* window) {
    std::erase(windows_, window);
    windows_.push_back(window);
}

} // namespace platform::headless
