/*
 * Runs a thread that owns a message-only window and pumps messages for the windows created on it.
 * Other threads hand it work through run(), which sends the control window a message carrying a
 * pointer to the call. The constructor returns once that window exists, and the destructor stops
 * the loop through the same run() and waits for its end.
 */
#include "platform/win32/window_thread.h"

#include <stdexcept>
#include <string>

#include "platform/win32/quit_thread.h"
#include "platform/win32/system_text.h"

namespace platform {
namespace {

constexpr wchar_t kControlClass[] = L"panelhost window thread";
constexpr UINT kRunCall = WM_APP; // lparam: the std::function<void()> to run

} // namespace

WindowThread::WindowThread(std::function<void()> on_quit) : on_quit_(std::move(on_quit)) {
    ready_ = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    done_ = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    DWORD id = 0;
    HANDLE thread = ready_ && done_ ? CreateThread(nullptr, 0, loop, this, 0, &id) : nullptr;
    if (thread == nullptr) {
        // Read before the CloseHandle calls, which may change the last error.
        std::string reason = system_message(GetLastError());
        if (ready_) CloseHandle(ready_);
        if (done_) CloseHandle(done_);
        throw std::runtime_error("cannot start the windows' thread: " + reason);
    }
    // The loop's end is waited for, not the thread's: a thread ends under the
    // system loader's lock, which a module's start-up that faulted leaves held.
    CloseHandle(thread);
    WaitForSingleObject(ready_, INFINITE);
    if (control_ == nullptr) {
        // The loop still uses this object after setting ready_, so wait until it is finished
        // before closing the events and throwing.
        WaitForSingleObject(done_, INFINITE);
        CloseHandle(ready_);
        CloseHandle(done_);
        throw std::runtime_error("cannot open a window: " + system_message(error_));
    }
    set_quit_thread(id);
}

WindowThread::~WindowThread() {
    set_quit_thread(0);
    // PostQuitMessage posts to the calling thread's own queue, so it has to run on the window
    // thread. Setting stopping_ there too means the loop sees it before the quit message.
    run([this] {
        stopping_ = true;
        PostQuitMessage(0);
    });
    WaitForSingleObject(done_, INFINITE);
    CloseHandle(ready_);
    CloseHandle(done_);
}

void WindowThread::run(const std::function<void()>& call) {
    // SendMessageW returns only after the procedure has run the call, so the pointer to the
    // caller's function stays valid, and lambdas may capture locals by reference.
    SendMessageW(control_, kRunCall, 0, reinterpret_cast<LPARAM>(&call));
}

DWORD WINAPI WindowThread::loop(void* self) {
    auto* thread = static_cast<WindowThread*>(self);
    WNDCLASSEXW control_class = {};
    control_class.cbSize = sizeof control_class;
    control_class.lpfnWndProc = procedure;
    control_class.hInstance = GetModuleHandleW(nullptr);
    control_class.lpszClassName = kControlClass;
    if (RegisterClassExW(&control_class) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS)
        thread->control_ = CreateWindowExW(0, kControlClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                           GetModuleHandleW(nullptr), nullptr);
    thread->error_ = GetLastError();
    SetEvent(thread->ready_);
    if (thread->control_ != nullptr) {
        MSG message;
        for (;;) {
            if (GetMessageW(&message, nullptr, 0, 0) <= 0) {
                // WM_QUIT makes GetMessageW return 0. Unless the destructor asked for it, on_quit_
                // is called on this thread and the loop goes on serving the windows.
                if (thread->stopping_) break;
                thread->on_quit_();
                continue;
            }
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        // A window can only be destroyed by the thread that created it.
        DestroyWindow(thread->control_);
    }
    SetEvent(thread->done_); // the last use of `thread`
    return 0;
}

LRESULT CALLBACK WindowThread::procedure(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message != kRunCall) return DefWindowProcW(hwnd, message, wparam, lparam);
    (*reinterpret_cast<const std::function<void()>*>(lparam))();
    return 0;
}

} // namespace platform
