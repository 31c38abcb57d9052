// The thread the windows belong to. It runs their message loop, so that the
// program's own thread waits for its next frame without waiting on a message
// queue (under wine every such wait is a request to wine's server and its
// reply, 18 times a second while nothing happens), and it runs a call for the
// program wherever Win32 wants a window handled by the thread that made it
// (creating and destroying it, its capture, its cursor).
#pragma once

#include <windows.h>

#include <functional>

namespace platform {

class WindowThread {
public:
    // Starts the thread; `on_quit` runs on it when WM_QUIT comes, which is
    // posted from outside the windows (post_quit()). Throws
    // std::runtime_error when the thread cannot start.
    explicit WindowThread(std::function<void()> on_quit);
    // Ends the loop; the windows made on the thread are destroyed before.
    ~WindowThread();
    WindowThread(const WindowThread&) = delete;
    WindowThread& operator=(const WindowThread&) = delete;

    // Runs `call` on the thread, returning when it has.
    void run(const std::function<void()>& call);

private:
    static DWORD WINAPI loop(void* self);
    static LRESULT CALLBACK procedure(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);

    std::function<void()> on_quit_;
    HWND control_ = nullptr; // a message-only window of the thread's, which calls are sent to
    HANDLE ready_ = nullptr; // set once control_ is made (or could not be)
    HANDLE done_ = nullptr;  // set when the loop has ended
    DWORD error_ = 0;        // why control_ could not be made
    bool stopping_ = false;  // the thread's own: WM_QUIT now ends the loop
};

} // namespace platform
