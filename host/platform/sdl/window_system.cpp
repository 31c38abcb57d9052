// Windows through SDL2, each shown through its own window surface (X11 shared
// memory), so it needs no GPU renderer and runs under Xvfb as on a desktop.
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/Xproto.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

#include "platform/sdl/sdl_cursors.h"
#include "platform/sdl/sdl_events.h"
#include "platform/window.h"

namespace platform {
namespace {

// SDL wakes its own event wait by sending an event, through a second X
// connection, to the window it last opened; it does so whenever an event is
// queued while it waits, so a key that closes that window has one on its
// way. The server may take the window's destruction from the main
// connection first, and answers the send with BadWindow: an event to a
// window that is gone, with nobody left to wake. Xlib's default handler
// would end the process on it; every other error still goes there.
XErrorHandler x_error_next = nullptr;

int on_x_error(Display* display, XErrorEvent* error) {
    if (error->request_code == X_SendEvent && error->error_code == BadWindow) return 0;
    return x_error_next(display, error);
}

class SdlWindow : public Window {
public:
    SdlWindow(SDL_Window* window, SdlCursors& cursors) : window_(window), cursors_(cursors) {}
    ~SdlWindow() override { SDL_DestroyWindow(window_); }

    WindowId id() const override { return SDL_GetWindowID(window_); }

    WindowSize size() const override {
        int w = 0, h = 0;
        SDL_GetWindowSize(window_, &w, &h);
        return {w, h};
    }

    void resize(WindowSize size) override {
        SDL_SetWindowSize(window_, size.width, size.height);
        SDL_Rect screen;
        int x = 0, y = 0;
        SDL_GetWindowPosition(window_, &x, &y);
        if (SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window_), &screen) == 0 &&
            x + size.width > screen.x + screen.w)
            SDL_SetWindowPosition(window_, std::max(screen.x, screen.x + screen.w - size.width), y);
    }

    // The window surface itself where its pixels are 0x00RRGGBB (as X
    // servers give them at depth 24) or 0xAARRGGBB: the program's words are
    // the window's own, the alpha byte not shown. In any other format a
    // picture of the surface's size is lent, and the present converts what
    // changed. A surface SDL made anew (at the window's first present, after
    // a resize) is not yet marked as this window's: it holds nothing drawn.
    WindowPixels lend_pixels() override {
        SDL_Surface* surface = SDL_GetWindowSurface(window_); // valid until the next resize
        if (surface == nullptr || surface->w <= 0 || surface->h <= 0) return {};
        bool kept = surface->userdata == this;
        surface->userdata = this;
        uint32_t format = surface->format->format;
        if (format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888) {
            converted_.reset();
            return {static_cast<uint32_t*>(surface->pixels), {surface->w, surface->h}, surface->pitch / 4, kept};
        }
        if (!converted_ || converted_->w != surface->w || converted_->h != surface->h) {
            converted_.reset(SDL_CreateRGBSurfaceWithFormat(0, surface->w, surface->h, 32, SDL_PIXELFORMAT_ARGB8888));
            if (!converted_) return {};
            SDL_SetSurfaceBlendMode(converted_.get(), SDL_BLENDMODE_NONE);
            kept = false;
        }
        return {static_cast<uint32_t*>(converted_->pixels), {surface->w, surface->h}, converted_->pitch / 4, kept};
    }

    void present(std::span<const Rect> changed) override {
        SDL_Surface* surface = SDL_GetWindowSurface(window_);
        if (surface == nullptr) return;
        const Rect window{0, 0, surface->w, surface->h};
        rects_.clear();
        for (const Rect& r : changed) {
            Rect part = intersect(r, window);
            if (part.empty()) continue;
            SDL_Rect rect{part.x, part.y, part.width, part.height};
            if (converted_) SDL_BlitSurface(converted_.get(), &rect, surface, &rect);
            rects_.push_back(rect);
        }
        if (!rects_.empty()) SDL_UpdateWindowSurfaceRects(window_, rects_.data(), static_cast<int>(rects_.size()));
    }

    void set_cursor(Cursor cursor) override { cursors_.show(cursor); }

    // SDL captures for the window that has the pointer, which is this one
    // while its button is down.
    void capture_pointer(bool captured) override { SDL_CaptureMouse(captured ? SDL_TRUE : SDL_FALSE); }

    void set_minimum_size(WindowSize size) override { SDL_SetWindowMinimumSize(window_, size.width, size.height); }

    Rect screen_box() const override {
        int x = 0, y = 0;
        SDL_GetWindowPosition(window_, &x, &y);
        WindowSize now = size();
        return {x, y, now.width, now.height};
    }

    void raise() override { SDL_RaiseWindow(window_); }

    // The X window under it, for what SDL leaves to Xlib.
    bool x11(Display*& display, ::Window& window) const {
        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        if (!SDL_GetWindowWMInfo(window_, &info) || info.subsystem != SDL_SYSWM_X11) return false;
        display = info.info.x11.display;
        window = info.info.x11.window;
        return true;
    }

private:
    SDL_Window* window_;
    SdlCursors& cursors_;
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> converted_{nullptr, SDL_FreeSurface}; // see lend_pixels()
    std::vector<SDL_Rect> rects_; // kept, so a present allocates nothing
};

class SdlWindowSystem : public WindowSystem {
public:
    SdlWindowSystem() {
        // The window surface straight through the windowing system: SDL would
        // otherwise put a GPU renderer behind it, which on a machine without a
        // GPU is a software rasteriser costing more than the panel.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        // Before SDL opens its connections: SDL chains its own handler to
        // this one and puts this one back when it closes them.
        if (x_error_next == nullptr) x_error_next = XSetErrorHandler(on_x_error);
        if (SDL_Init(SDL_INIT_VIDEO) != 0)
            throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
        // With no display SDL falls back to drawing off screen, a window nobody
        // could see or close; that driver only when asked for by SDL_VIDEODRIVER.
        std::string driver = SDL_GetCurrentVideoDriver();
        if ((driver == "offscreen" || driver == "dummy") && SDL_getenv("SDL_VIDEODRIVER") == nullptr) {
            SDL_Quit();
            throw std::runtime_error("no display to open a window on (DISPLAY and WAYLAND_DISPLAY are not set); "
                                     "panelhost render draws a panel to a PNG");
        }
        cursors_ = std::make_unique<SdlCursors>();
    }

    ~SdlWindowSystem() override {
        cursors_.reset();
        SDL_Quit();
    }

    Rect screen() const override {
        SDL_Rect usable;
        if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return {0, 0, 1024, 768};
        return {usable.x, usable.y, usable.w, usable.h};
    }

    std::unique_ptr<Window> open_window(const std::string& title, WindowSize size, const WindowPlace& place) override {
        Rect usable = screen();
        size.width = std::min(size.width, usable.width);
        size.height = std::min(size.height, usable.height);
        // Opened hidden, so that the window manager first sees it with its
        // owner and at its place.
        SDL_Window* window = SDL_CreateWindow(title.c_str(), place.corner ? place.corner->x : SDL_WINDOWPOS_CENTERED,
                                              place.corner ? place.corner->y : SDL_WINDOWPOS_CENTERED, size.width,
                                              size.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN);
        if (window == nullptr) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
        auto opened = std::make_unique<SdlWindow>(window, *cursors_);
        Display* display = nullptr;
        ::Window own = 0, owner = 0;
        if (place.owner && opened->x11(display, own) && static_cast<const SdlWindow*>(place.owner)->x11(display, owner))
            XSetTransientForHint(display, own, owner);
        SDL_ShowWindow(window);
        return opened;
    }

    uint64_t milliseconds() const override { return SDL_GetTicks64(); }

    bool wait_event(Event& event, int32_t timeout_ms) override {
        uint64_t deadline = SDL_GetTicks64() + static_cast<uint64_t>(std::max(timeout_ms, 0));
        SDL_Event sdl;
        for (;;) {
            uint64_t now = SDL_GetTicks64();
            int wait = now >= deadline ? 0 : static_cast<int>(deadline - now);
            bool got = wait == 0 ? SDL_PollEvent(&sdl) != 0 : SDL_WaitEventTimeout(&sdl, wait) != 0;
            if (!got) return false;
            if (translate_event(sdl, event)) return true;
        }
    }

private:
    std::unique_ptr<SdlCursors> cursors_;
};

} // namespace

std::unique_ptr<WindowSystem> open_window_system() { return std::make_unique<SdlWindowSystem>(); }

} // namespace platform
