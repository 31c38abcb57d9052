// Windows through the Win32 API: each is shown from a DIB section it lends
// the caller to draw into, only the changed rectangles copied. The windows
// belong to a thread of their own (window_thread.h), whose window procedure
// turns their messages into events on one queue for all windows; the
// program's calls that Win32 wants made on that thread are run there.
#include <windows.h>
#include <windowsx.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/win32/event_queue.h"
#include "platform/win32/system_text.h"
#include "platform/win32/win32_cursors.h"
#include "platform/win32/win32_keys.h"
#include "platform/win32/window_thread.h"
#include "platform/window.h"

namespace platform {
namespace {

constexpr wchar_t kWindowClass[] = L"panelhost window";
constexpr UINT kDpiChanged = 0x02E0; // WM_DPICHANGED, which the era's headers lack

// The screen's pixels per inch; the manifest makes the program aware of each
// monitor's scale, so sizes asked for at 96 are scaled by it here.
int32_t screen_dpi() {
    HDC screen = GetDC(nullptr);
    int32_t dpi = screen != nullptr ? GetDeviceCaps(screen, LOGPIXELSX) : 96;
    if (screen != nullptr) ReleaseDC(nullptr, screen);
    return dpi > 0 ? dpi : 96;
}

// The part of the main display windows open on, less the task bar, in the screen's pixels.
Rect work_area() {
    RECT work = {0, 0, 1024, 768};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    return {work.left, work.top, work.right - work.left, work.bottom - work.top};
}

// The system's one-line reason for a failure.
std::string failure_reason(DWORD code) {
    // Wine without an X display fails this way.
    if (code == 0) return "the system gave no reason (under wine: is DISPLAY set?)";
    return system_message(code);
}

class Win32WindowSystem;

class Win32Window : public Window {
public:
    Win32Window(Win32WindowSystem& system, WindowId id) : system_(system), id_(id) {}
    ~Win32Window() override;

    void attach(HWND hwnd) { hwnd_ = hwnd; }
    HWND hwnd() const { return hwnd_; }

    WindowId id() const override { return id_; }

    WindowSize size() const override {
        RECT client = {};
        GetClientRect(hwnd_, &client);
        return {client.right - client.left, client.bottom - client.top};
    }

    void resize(WindowSize size) override;
    void resize_on_thread(WindowSize size) {
        RECT frame = {0, 0, size.width, size.height};
        AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongW(hwnd_, GWL_STYLE)), FALSE,
                           static_cast<DWORD>(GetWindowLongW(hwnd_, GWL_EXSTYLE)));
        int width = frame.right - frame.left, height = frame.bottom - frame.top;
        RECT now = {};
        GetWindowRect(hwnd_, &now);
        int x = now.left;
        MONITORINFO monitor = {};
        monitor.cbSize = sizeof monitor;
        if (GetMonitorInfoW(MonitorFromWindow(hwnd_, MONITOR_DEFAULTTONEAREST), &monitor) &&
            x + width > monitor.rcWork.right)
            x = std::max<int>(monitor.rcWork.left, monitor.rcWork.right - width);
        SetWindowPos(hwnd_, nullptr, x, now.top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
    }

    // A DIB section of the client area's size, which GDI shows from as it
    // is: 0xAARRGGBB words are 32-bit BI_RGB pixels, rows from the top for
    // a negative height. Made anew when the size changed.
    WindowPixels lend_pixels() override {
        WindowSize now = size();
        if (now.width <= 0 || now.height <= 0) return {};
        bool kept = bits_ != nullptr && now == bitmap_size_;
        if (!kept) {
            release_bitmap();
            BITMAPINFO info = {};
            info.bmiHeader.biSize = sizeof info.bmiHeader;
            info.bmiHeader.biWidth = now.width;
            info.bmiHeader.biHeight = -now.height;
            info.bmiHeader.biPlanes = 1;
            info.bmiHeader.biBitCount = 32;
            info.bmiHeader.biCompression = BI_RGB;
            void* bits = nullptr;
            bitmap_ = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
            bitmap_dc_ = bitmap_ != nullptr ? CreateCompatibleDC(nullptr) : nullptr;
            if (bitmap_dc_ == nullptr) {
                release_bitmap();
                return {};
            }
            SelectObject(bitmap_dc_, bitmap_);
            bits_ = static_cast<uint32_t*>(bits);
            bitmap_size_ = now;
        }
        return {bits_, now, now.width, kept};
    }

    void present(std::span<const Rect> changed) override {
        if (bitmap_dc_ == nullptr) return;
        WindowSize now = this->size();
        const Rect shown{0, 0, std::min(now.width, bitmap_size_.width), std::min(now.height, bitmap_size_.height)};
        HDC dc = GetDC(hwnd_);
        if (dc == nullptr) return;
        for (const Rect& r : changed) {
            Rect part = intersect(r, shown);
            if (!part.empty()) BitBlt(dc, part.x, part.y, part.width, part.height, bitmap_dc_, part.x, part.y, SRCCOPY);
        }
        // GDI is done with the bitmap before the program draws into it again.
        GdiFlush();
        ReleaseDC(hwnd_, dc);
    }

    void set_cursor(Cursor cursor) override;

    void capture_pointer(bool captured) override;

    // Kept for WM_GETMINMAXINFO, which asks for the frame's size.
    void set_minimum_size(WindowSize size) override;

    // Its corner in the caller's pixels, as WindowSystem::screen() gives the screen.
    Rect screen_box() const override {
        POINT corner = {0, 0};
        ClientToScreen(hwnd_, &corner);
        WindowSize now = size();
        int32_t dpi = screen_dpi();
        return {MulDiv(corner.x, 96, dpi), MulDiv(corner.y, 96, dpi), now.width, now.height};
    }

    void raise() override;

    LRESULT handle(UINT message, WPARAM wparam, LPARAM lparam);

private:
    void post(Event::Type type, LPARAM point = 0, bool left_held = false);
    void release_bitmap() {
        if (bitmap_dc_ != nullptr) DeleteDC(bitmap_dc_);
        if (bitmap_ != nullptr) DeleteObject(bitmap_);
        bitmap_dc_ = nullptr;
        bitmap_ = nullptr;
        bits_ = nullptr;
    }

    Win32WindowSystem& system_;
    WindowId id_;
    HWND hwnd_ = nullptr;
    Cursor asked_cursor_ = Cursor::arrow; // the program's thread's: the last set_cursor
    // The program's thread's too: the pixels lent (lend_pixels()), selected
    // into a DC of their own to be shown from.
    HBITMAP bitmap_ = nullptr;
    HDC bitmap_dc_ = nullptr;
    uint32_t* bits_ = nullptr;
    WindowSize bitmap_size_;
    // The rest is the window thread's.
    Cursor cursor_ = Cursor::arrow;
    bool tracking_leave_ = false; // the pointer is over the window and a WM_MOUSELEAVE is asked for
    WindowSize last_size_;
    WindowSize minimum_; // of the client area; 0 x 0 for none
};

class Win32WindowSystem : public WindowSystem {
public:
    Win32WindowSystem() : thread_([this] { close_every_window(); }) {
        QueryPerformanceFrequency(&frequency_);
        WNDCLASSEXW window_class = {};
        window_class.cbSize = sizeof window_class;
        window_class.lpfnWndProc = procedure;
        window_class.hInstance = GetModuleHandleW(nullptr);
        window_class.hIcon = LoadIconW(nullptr, reinterpret_cast<LPCWSTR>(IDI_APPLICATION));
        window_class.lpszClassName = kWindowClass;
        if (RegisterClassExW(&window_class) == 0 && GetLastError() != ERROR_CLASS_ALREADY_EXISTS)
            throw std::runtime_error("cannot open a window: " + failure_reason(GetLastError()));
        // Waits end on the millisecond asked for, not the next 15.6 ms tick,
        // so the panel keeps its 18 frames a second.
        timeBeginPeriod(1);
    }

    ~Win32WindowSystem() override {
        timeEndPeriod(1);
        UnregisterClassW(kWindowClass, GetModuleHandleW(nullptr));
    }

    // In the caller's pixels, which a window's size and corner are given in:
    // the screen's own divided by its scale (its dots per inch over 96).
    Rect screen() const override {
        Rect work = work_area();
        int32_t dpi = screen_dpi();
        return {MulDiv(work.x, 96, dpi), MulDiv(work.y, 96, dpi), MulDiv(work.width, 96, dpi),
                MulDiv(work.height, 96, dpi)};
    }

    // An owned window: the system keeps it above its owner, and it goes with
    // the owner when that is minimised.
    std::unique_ptr<Window> open_window(const std::string& title, WindowSize size, const WindowPlace& place) override {
        constexpr DWORD kStyle = WS_OVERLAPPEDWINDOW;
        Rect work = work_area();
        RECT frame = {0, 0, 0, 0};
        AdjustWindowRectEx(&frame, kStyle, FALSE, 0);
        int32_t frame_width = frame.right - frame.left, frame_height = frame.bottom - frame.top;
        int32_t dpi = screen_dpi();
        int32_t width = std::min<int32_t>(MulDiv(size.width, dpi, 96) + frame_width, work.width);
        int32_t height = std::min<int32_t>(MulDiv(size.height, dpi, 96) + frame_height, work.height);
        // The frame around the client area's corner where one is asked for,
        // moved onto the work area so that its title bar can be reached.
        int32_t x = place.corner ? MulDiv(place.corner->x, dpi, 96) + frame.left : work.x + (work.width - width) / 2;
        int32_t y = place.corner ? MulDiv(place.corner->y, dpi, 96) + frame.top : work.y + (work.height - height) / 2;
        x = std::clamp(x, work.x, work.x + work.width - width);
        y = std::clamp(y, work.y, work.y + work.height - height);
        HWND owner = place.owner ? static_cast<const Win32Window*>(place.owner)->hwnd() : nullptr;
        auto window = std::make_unique<Win32Window>(*this, next_id_++);
        std::wstring text = wide(title);
        HWND hwnd = nullptr;
        DWORD failure = 0;
        thread_.run([&] {
            hwnd = CreateWindowExW(0, kWindowClass, text.c_str(), kStyle, x, y, width, height, owner, nullptr,
                                   GetModuleHandleW(nullptr), window.get());
            if (hwnd == nullptr) failure = GetLastError();
            else ShowWindow(hwnd, SW_SHOWNORMAL);
        });
        if (hwnd == nullptr) throw std::runtime_error("cannot open a window: " + failure_reason(failure));
        return window;
    }

    uint64_t milliseconds() const override {
        LARGE_INTEGER now;
        QueryPerformanceCounter(&now);
        return static_cast<uint64_t>(now.QuadPart / (frequency_.QuadPart / 1000));
    }

    // Sleeps until an event comes from the window thread or the time is up.
    bool wait_event(Event& event, int32_t timeout_ms) override {
        uint64_t deadline = milliseconds() + static_cast<uint64_t>(std::max(timeout_ms, 0));
        return events_.take(event, deadline, [this] { return milliseconds(); });
    }

    void post(const Event& event) { events_.push(event); }

private:
    // WM_QUIT, posted from outside the windows (Ctrl+C, the console closed),
    // ends the session as closing its windows does.
    void close_every_window() {
        Event quit;
        quit.type = Event::close;
        quit.window = kEveryWindow;
        post(quit);
    }

    static LRESULT CALLBACK procedure(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
        if (message == WM_NCCREATE) {
            auto* window = static_cast<Win32Window*>(reinterpret_cast<CREATESTRUCTW*>(lparam)->lpCreateParams);
            window->attach(hwnd);
            SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(window));
        }
        auto* window = reinterpret_cast<Win32Window*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
        if (message == WM_NCDESTROY) SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
        if (window == nullptr || message == WM_NCDESTROY) return DefWindowProcW(hwnd, message, wparam, lparam);
        return window->handle(message, wparam, lparam);
    }

    LARGE_INTEGER frequency_{};
    WindowId next_id_ = 1;
    EventQueue events_;
    Win32Cursors cursors_;
    WindowThread thread_; // last: it ends before what its windows' procedure uses

    friend class Win32Window;
};

Win32Window::~Win32Window() {
    if (hwnd_) system_.thread_.run([this] { DestroyWindow(hwnd_); });
    release_bitmap();
}

void Win32Window::resize(WindowSize size) {
    system_.thread_.run([this, size] { resize_on_thread(size); });
}

void Win32Window::set_cursor(Cursor cursor) {
    if (cursor == asked_cursor_) return;
    asked_cursor_ = cursor;
    system_.thread_.run([this, cursor] {
        cursor_ = cursor;
        // Shown now while the pointer is over the window, else at its next WM_SETCURSOR.
        if (tracking_leave_ || GetCapture() == hwnd_) SetCursor(system_.cursors_[cursor_]);
    });
}

void Win32Window::capture_pointer(bool captured) {
    system_.thread_.run([this, captured] {
        if (captured) SetCapture(hwnd_);
        else if (GetCapture() == hwnd_) ReleaseCapture();
    });
}

void Win32Window::set_minimum_size(WindowSize size) {
    system_.thread_.run([this, size] { minimum_ = size; });
}

void Win32Window::raise() {
    system_.thread_.run([this] {
        SetWindowPos(hwnd_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        SetForegroundWindow(hwnd_);
    });
}

void Win32Window::post(Event::Type type, LPARAM point, bool left_held) {
    Event event;
    event.type = type;
    event.window = id_;
    event.x = GET_X_LPARAM(point);
    event.y = GET_Y_LPARAM(point);
    event.left_held = left_held;
    system_.post(event);
}

LRESULT Win32Window::handle(UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_CLOSE: post(Event::close); return 0; // the program decides; the Window's end destroys it
    case kDpiChanged: { // moved to a monitor of another scale: the size it suggests
        const auto* suggested = reinterpret_cast<const RECT*>(lparam);
        SetWindowPos(hwnd_, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                     suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
        return 0;
    }
    case WM_GETMINMAXINFO: {
        if (minimum_.width <= 0 || minimum_.height <= 0) break;
        RECT frame = {0, 0, minimum_.width, minimum_.height};
        AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongW(hwnd_, GWL_STYLE)), FALSE,
                           static_cast<DWORD>(GetWindowLongW(hwnd_, GWL_EXSTYLE)));
        auto* limits = reinterpret_cast<MINMAXINFO*>(lparam);
        limits->ptMinTrackSize = {frame.right - frame.left, frame.bottom - frame.top};
        return 0;
    }
    case WM_SIZE:
        if (wparam != SIZE_MINIMIZED) {
            WindowSize now{LOWORD(lparam), HIWORD(lparam)};
            if (now != last_size_) {
                last_size_ = now;
                post(Event::resize);
            }
        }
        return 0;
    case WM_PAINT: {
        PAINTSTRUCT paint;
        BeginPaint(hwnd_, &paint);
        EndPaint(hwnd_, &paint);
        post(Event::expose);
        return 0;
    }
    case WM_ERASEBKGND: return 1; // the panel covers the whole client area
    case WM_SETCURSOR:
        if (LOWORD(lparam) != HTCLIENT) break;
        SetCursor(system_.cursors_[cursor_]);
        return TRUE;
    case WM_MOUSEMOVE:
        if (!tracking_leave_) {
            TRACKMOUSEEVENT track = {sizeof track, TME_LEAVE, hwnd_, 0};
            tracking_leave_ = TrackMouseEvent(&track) != 0;
        }
        post(Event::motion, lparam, (wparam & MK_LBUTTON) != 0);
        return 0;
    case WM_MOUSELEAVE:
        tracking_leave_ = false;
        post(Event::pointer_leave);
        return 0;
    case WM_LBUTTONDOWN: post(Event::button_down, lparam, true); return 0;
    case WM_LBUTTONUP: post(Event::button_up, lparam); return 0;
    case WM_MOUSEWHEEL: {
        // The wheel reports the pointer on the screen.
        POINT at = {GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
        ScreenToClient(hwnd_, &at);
        short turn = GET_WHEEL_DELTA_WPARAM(wparam);
        if (turn != 0) post(turn > 0 ? Event::wheel_up : Event::wheel_down, MAKELPARAM(at.x, at.y));
        return 0;
    }
    case WM_SYSKEYDOWN:
        if (wparam != VK_F10) break; // F10 is a system key; Alt and its menu keys stay the system's
        [[fallthrough]];
    case WM_KEYDOWN: {
        Event event;
        event.type = Event::key_down;
        event.window = id_;
        event.key = translate_key(wparam, lparam);
        system_.post(event);
        return 0;
    }
    case WM_CHAR: {
        // UTF-16 unit from a Unicode window; control characters are keys, not text.
        wchar_t unit = static_cast<wchar_t>(wparam);
        if (unit < 0x20 || unit == 0x7F || (unit >= 0xD800 && unit <= 0xDFFF)) return 0;
        Event event;
        event.type = Event::text_input;
        event.window = id_;
        WideCharToMultiByte(CP_UTF8, 0, &unit, 1, event.text, sizeof event.text - 1, nullptr, nullptr);
        system_.post(event);
        return 0;
    }
    default: break;
    }
    return DefWindowProcW(hwnd_, message, wparam, lparam);
}

} // namespace

std::unique_ptr<WindowSystem> open_window_system() { return std::make_unique<Win32WindowSystem>(); }

} // namespace platform
