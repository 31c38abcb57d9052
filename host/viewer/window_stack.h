// The shown panel windows from the bottom up, as the viewer keeps track of
// them: the main window at the bottom (the others are owned by it and stay
// above it), the others in the order they were opened, clicked or raised.
// Shift+N asks whether window N is on top (no window above it covers any of
// it) to raise it or to hide it.
#pragma once

#include <functional>
#include <vector>

#include "platform/rect.h"

namespace viewer {

class WindowStack {
public:
    explicit WindowStack(int main_window) : order_{main_window} {}

    // Window `number` was opened, clicked or raised: it is above the others
    // now (the main window stays at the bottom).
    void put_on_top(int number);
    // It was hidden.
    void remove(int number);
    // No window above `number` overlaps it; `box_of` gives each shown
    // window's box on the screen.
    bool on_top(int number, const std::function<platform::Rect(int)>& box_of) const;

private:
    std::vector<int> order_; // bottom first
};

} // namespace viewer
