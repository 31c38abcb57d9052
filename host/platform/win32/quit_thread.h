// Where a quit from outside the windows (Ctrl+C, the console closed) goes: as
// WM_QUIT to the thread whose message loop reads the windows' messages, which
// ends the session as closing its windows does.
#pragma once

#include <windows.h>

namespace platform {

// The thread WM_QUIT is posted to from now on; 0 for none.
void set_quit_thread(DWORD thread_id);

// Posts WM_QUIT to that thread, if there is one. Safe from any thread.
void post_quit();

} // namespace platform
