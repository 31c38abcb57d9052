// The standard pointer shapes as Win32 cursors: the system's arrow and hand,
// and the knob halves' arrows made from the shared picture.
#pragma once

#include <windows.h>

#include <array>

#include "platform/window.h"

namespace platform {

class Win32Cursors {
public:
    Win32Cursors();
    ~Win32Cursors();
    Win32Cursors(const Win32Cursors&) = delete;
    Win32Cursors& operator=(const Win32Cursors&) = delete;

    HCURSOR operator[](Cursor cursor) const;

private:
    std::array<HCURSOR, 4> cursors_{};
    std::array<bool, 4> made_{}; // made here, so destroyed here (the system's are shared)
};

} // namespace platform
