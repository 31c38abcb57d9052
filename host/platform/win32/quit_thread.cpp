/*
 * Keeps one atomic thread id, so that setting it and posting to it need no lock.
 */
#include "platform/win32/quit_thread.h"

#include <atomic>

namespace platform {
namespace {

std::atomic<DWORD> quit_thread{0};

} // namespace

void set_quit_thread(DWORD thread_id) { quit_thread.store(thread_id); }

void post_quit() {
    if (DWORD thread = quit_thread.load()) PostThreadMessageW(thread, WM_QUIT, 0, 0);
}

} // namespace platform
