// The pointer's shape over a gauge's mouse area, from the area's cursor number.
#pragma once

#include <cstdint>

#include "mouse_rect.h"
#include "platform/window.h"

namespace viewer {

// The arrow for -1 or any number the host has no shape for.
inline platform::Cursor area_cursor(int32_t cursor) {
    switch (cursor) {
    case kCursorHand: return platform::Cursor::hand;
    case kCursorUpArrow: return platform::Cursor::up_arrow;
    case kCursorDownArrow: return platform::Cursor::down_arrow;
    default: return platform::Cursor::arrow;
    }
}

} // namespace viewer
