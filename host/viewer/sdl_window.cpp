#include "viewer/sdl_window.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>

namespace viewer {

SdlWindow::SdlWindow(const std::string& title, panel::Size size) {
    // The window surface straight through the windowing system (X11 shared
    // memory): SDL would otherwise put a GPU renderer behind it, which on a
    // machine without a GPU is a software rasteriser costing more than the panel.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    // With no display SDL falls back to drawing off screen, a window nobody
    // could see or close; that driver only when asked for by SDL_VIDEODRIVER.
    std::string driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && SDL_getenv("SDL_VIDEODRIVER") == nullptr) {
        SDL_Quit();
        throw std::runtime_error("no display to open a window on (DISPLAY and WAYLAND_DISPLAY are not set); "
                                 "panelhost render draws a panel to a PNG");
    }
    SDL_Rect screen;
    if (SDL_GetDisplayUsableBounds(0, &screen) == 0) {
        size.width = std::min(size.width, screen.w);
        size.height = std::min(size.height, screen.h);
    }
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                               SDL_WINDOW_RESIZABLE);
    if (window_ == nullptr) {
        std::string reason = SDL_GetError();
        SDL_Quit();
        throw std::runtime_error("cannot open a window: " + reason);
    }
}

SdlWindow::~SdlWindow() {
    SDL_DestroyWindow(window_);
    SDL_Quit();
}

panel::Size SdlWindow::size() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return {w, h};
}

void SdlWindow::show(const unsigned char* pixels, panel::Size size, int stride) {
    SDL_Surface* target = SDL_GetWindowSurface(window_); // valid until the next resize
    if (target == nullptr) return;
    SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<unsigned char*>(pixels), size.width,
                                                              size.height, 32, stride, SDL_PIXELFORMAT_ARGB8888);
    if (source == nullptr) return;
    SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(source, nullptr, target, nullptr);
    SDL_FreeSurface(source);
    SDL_UpdateWindowSurface(window_);
}

} // namespace viewer
