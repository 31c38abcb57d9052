// A Win32 key message as the viewer's bindings name keys.
#pragma once

#include <windows.h>

#include "platform/window.h"

namespace platform {

// From WM_KEYDOWN's virtual key and flags (the extended bit tells keypad
// Enter from the main one, bit 30 a held key's repeat).
Key translate_key(WPARAM virtual_key, LPARAM flags);

} // namespace platform
