// Windows on the screen, their input and the clock: one interface, one
// implementation per platform (platform/sdl: SDL2; platform/win32: the
// Win32 API), picked by the build.
//
// A WindowSystem is opened once; it opens any number of windows, each with
// its title and size, and hands out the input of all of them, each event
// naming the window it came to. Windows must be closed (destroyed) before the
// system that opened them. A window lends the pixels it is shown from: the
// program draws into them, 0xAARRGGBB words with every pixel opaque, rows
// from the top (as render::Canvas keeps them), and then tells the window
// which rectangles it changed.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "platform/rect.h"

namespace platform {

using WindowId = uint32_t;
// An event for no window in particular: a close of WindowId 0 asks the program
// to end (the session or a signal closes everything).
constexpr WindowId kEveryWindow = 0;

// The standard pointer shapes.
enum class Cursor { arrow, hand, up_arrow, down_arrow };

struct WindowSize {
    int32_t width = 0, height = 0;
    bool operator==(const WindowSize&) const = default;
};

class Window;

// The pixels a window is shown from, lent for drawing into.
struct WindowPixels {
    uint32_t* pixels = nullptr; // the first row; null when the window has none to lend (it is shown nothing)
    WindowSize size;            // the client area's, as the pixels were lent
    int32_t stride = 0;         // words from one row to the next
    // They still hold what was drawn into them before; false for pixels new
    // to the program (the first lent, or others after the window's size
    // changed), which hold anything and are to be drawn whole.
    bool kept = false;
};

struct ScreenPoint {
    int32_t x = 0, y = 0;
};

// Where a window opens: its client area's top-left corner on the screen
// (centred on the screen without one), and the window it stays above, if any
// (an owned window on Windows, transient for it on X11).
struct WindowPlace {
    std::optional<ScreenPoint> corner;
    const Window* owner = nullptr;
};

// A key as the viewer's bindings name it, whatever the keyboard layout.
struct Key {
    enum Name : uint8_t {
        other,        // a key not listed here
        letter,       // `character` 'a'..'z'
        digit,        // the main keyboard's row, `character` '0'..'9'
        keypad_digit, // `character` '0'..'9'
        function,     // F1..F12, `number` 1..12
        left, right, up, down,
        enter,        // main or keypad
        escape,
        backspace,
        space,
        plus,         // keypad +, or the main keyboard's key that carries + (= on US layouts)
        minus,        // keypad - or main -
    };
    Name name = other;
    char character = 0;
    int32_t number = 0;
    bool keypad = false; // plus, minus and enter from the keypad
    bool shift = false;  // either Shift held
    bool repeat = false; // the key is held down and this is the keyboard's repeat
};

struct Event {
    enum Type {
        close,         // the window's close button (or, for kEveryWindow, the program is asked to end)
        resize,        // the window's size changed: present it whole at size()
        expose,        // the window's picture was lost: present it whole
        pointer_leave, // the pointer left the window
        button_down,   // left button at (x, y)
        button_up,     // left button at (x, y)
        motion,        // pointer at (x, y); left_held while the left button is down
        wheel_up,      // the wheel turned away from the user, pointer at (x, y)
        wheel_down,    // the wheel turned toward the user, pointer at (x, y)
        key_down,      // `key`
        text_input,    // characters typed, `text` NUL-terminated UTF-8 (for entering numbers)
    };
    Type type = close;
    WindowId window = kEveryWindow;
    int32_t x = 0, y = 0; // pointer events: window pixels from the client area's top-left
    bool left_held = false;
    Key key;
    char text[32] = {};
};

class Window {
public:
    virtual ~Window() = default;
    virtual WindowId id() const = 0;
    // The client area's size in pixels now.
    virtual WindowSize size() const = 0;
    // Makes the client area `size`, moving the window left where it would
    // run off the screen's right edge; a resize event follows.
    virtual void resize(WindowSize size) = 0;
    // The pixels the window is shown from, at the client area's size now.
    // They stay valid, and keep what is drawn into them, until the next
    // call (which lends others when the size changed) or the window's end.
    virtual WindowPixels lend_pixels() = 0;
    // Shows on the screen the `changed` rectangles of the pixels lent last.
    // A whole-window update is one rectangle of their size; rectangles are
    // cut to it.
    virtual void present(std::span<const Rect> changed) = 0;
    // The pointer's shape while it is over this window; cheap when unchanged.
    virtual void set_cursor(Cursor cursor) = 0;
    // While captured, the pointer's motion and release come to this window
    // even outside it (a lever dragged past the window's edge).
    virtual void capture_pointer(bool captured) = 0;
    // The user cannot make the window's client area smaller than this.
    virtual void set_minimum_size(WindowSize size) = 0;
    // The client area on the screen: its top-left corner and size, in screen pixels.
    virtual Rect screen_box() const = 0;
    // Puts the window above the others (an owner stays below the windows it
    // owns) and gives it the keyboard.
    virtual void raise() = 0;
};

class WindowSystem {
public:
    virtual ~WindowSystem() = default;
    // The part of the screen windows open on: the main display, less the task
    // bars and docks the system keeps.
    virtual Rect screen() const = 0;
    // Opens a resizable window at `place`, made smaller where the screen is.
    // Throws std::runtime_error with the system's reason.
    virtual std::unique_ptr<Window> open_window(const std::string& title, WindowSize size,
                                                const WindowPlace& place = {}) = 0;
    // A monotonic clock in milliseconds.
    virtual uint64_t milliseconds() const = 0;
    // Waits up to `timeout_ms` (0: only what is queued) for the next event;
    // false when none came.
    virtual bool wait_event(Event& event, int32_t timeout_ms) = 0;
};

// Connects to the display. Throws std::runtime_error when there is none to
// show a window on, with a one-line reason.
std::unique_ptr<WindowSystem> open_window_system();

} // namespace platform
