// The viewer's SDL window: opened resizable, shown from a whole-window image
// of premultiplied ARGB32 pixels (every pixel opaque) through the window's own
// surface, so it needs no GPU renderer and runs under Xvfb as on a desktop.
#pragma once

#include <cstdint>
#include <string>

#include "core/display_size.h"

struct SDL_Window;

namespace viewer {

class SdlWindow {
public:
    // Starts SDL's video and opens the window at `size`, made smaller where the
    // screen is; throws std::runtime_error with SDL's reason if it cannot.
    SdlWindow(const std::string& title, panel::Size size);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // The window's size in pixels now.
    panel::Size size() const;
    // Copies `pixels` (rows of `stride` bytes, at least size() large) into the window.
    void show(const unsigned char* pixels, panel::Size size, int stride);

private:
    SDL_Window* window_ = nullptr;
};

} // namespace viewer
