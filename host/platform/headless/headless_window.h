// Windows without a display, for tests of what drives the windows: the
// platform/window.h interface over an event queue, a picture of each window
// and a clock of its own. The test posts input for a time on that clock; the
// clock moves on only while the program waits for input (up to the next
// event posted) or when the test moves it, so a run goes the same whatever
// the machine's speed. What each window was given is kept for the test to
// read: its pixels as presented, title, size, cursor, pointer capture, its
// place on the screen and its owner, and the order the windows stand in.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/window.h"

namespace platform::headless {

class HeadlessSystem;

class HeadlessWindow final : public Window {
public:
    HeadlessWindow(HeadlessSystem& system, WindowId id, std::string title, Rect box, const Window* owner);
    ~HeadlessWindow() override;
    HeadlessWindow(const HeadlessWindow&) = delete;
    HeadlessWindow& operator=(const HeadlessWindow&) = delete;

    WindowId id() const override { return id_; }
    WindowSize size() const override { return {box_.width, box_.height}; }
    // Takes the size at once and posts the resize event.
    void resize(WindowSize size) override;
    // Pixels of its own, apart from the screen's: new ones (after a resize)
    // are filled with kUnpainted, so a picture not drawn whole shows, and
    // their rows run kRowPadding words past the width, as some systems lend
    // them, so a drawing that takes the width for the stride shows too.
    WindowPixels lend_pixels() override;
    // Copies the changed rectangles of the lent pixels to the screen.
    void present(std::span<const Rect> changed) override;
    void set_cursor(Cursor cursor) override { cursor_ = cursor; }
    void capture_pointer(bool captured) override { captured_ = captured; }
    void set_minimum_size(WindowSize size) override { minimum_size_ = size; }
    Rect screen_box() const override { return box_; }
    // Puts it last in the system's stacking order.
    void raise() override;

    const std::string& title() const { return title_; }
    Cursor cursor() const { return cursor_; }
    bool captured() const { return captured_; }
    WindowSize minimum_size() const { return minimum_size_; }
    const Window* owner() const { return owner_; }
    // What newly lent pixels hold.
    static constexpr uint32_t kUnpainted = 0xFFFF00FF;
    static constexpr int32_t kRowPadding = 3;

    // The client area on the screen as presented so far, rows of
    // size().width from the top; 0 where nothing was presented since the
    // window opened or resized.
    const std::vector<uint32_t>& pixels() const { return pixels_; }
    uint32_t pixel(int32_t x, int32_t y) const { return pixels_[static_cast<size_t>(y) * box_.width + x]; }
    // How many presents changed any pixel rectangle, and how many pixels they copied.
    int presents() const { return presents_; }
    int64_t pixels_presented() const { return pixels_presented_; }

private:
    HeadlessSystem& system_;
    WindowId id_;
    std::string title_;
    Rect box_; // on the screen
    const Window* owner_;
    WindowSize minimum_size_;
    Cursor cursor_ = Cursor::arrow;
    bool captured_ = false;
    std::vector<uint32_t> pixels_; // the screen's
    std::vector<uint32_t> lent_; // rows of lent_size_.width + kRowPadding
    WindowSize lent_size_;
    int presents_ = 0;
    int64_t pixels_presented_ = 0;
};

class HeadlessSystem final : public WindowSystem {
public:
    // 1280 x 1024 unless set_screen() said otherwise.
    Rect screen() const override { return screen_; }
    void set_screen(Rect screen) { screen_ = screen; }
    // At the corner asked for, else centred; made smaller where the screen is.
    std::unique_ptr<Window> open_window(const std::string& title, WindowSize size, const WindowPlace& place) override;
    uint64_t milliseconds() const override { return now_; }
    // The first event due by now, else the clock moves on to the first
    // event due within `timeout_ms`, else by `timeout_ms` and none comes.
    bool wait_event(Event& event, int32_t timeout_ms) override;

    // Input for the time now, or for the clock's time `at` (events of the
    // same time come in the order posted).
    void post(const Event& event) { post_at(now_, event); }
    void post_at(uint64_t at, const Event& event);
    bool idle() const { return queue_.empty(); }
    // The clock moves on as if the program had been busy for `ms`.
    void advance(uint64_t ms) { now_ += ms; }

    // The windows open now, in the order they were opened or last raised
    // (the top one last); null for a window not open.
    const std::vector<HeadlessWindow*>& windows() const { return windows_; }
    HeadlessWindow* window(WindowId id) const;
    HeadlessWindow* window_titled(std::string_view title) const;

private:
    friend class HeadlessWindow;
    void closed(HeadlessWindow* window);
    void raised(HeadlessWindow* window);

    uint64_t now_ = 0;
    Rect screen_{0, 0, 1280, 1024};
    WindowId next_id_ = 1;
    std::multimap<uint64_t, Event> queue_; // by due time, then in the order posted
    std::vector<HeadlessWindow*> windows_;
};

} // namespace platform::headless
