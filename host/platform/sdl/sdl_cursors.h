// The standard pointer shapes as SDL cursors: the arrow and the hand are
// SDL's own; SDL has no up or down arrow, so those two are drawn here.
#pragma once

#include <SDL.h>

#include <array>

#include "platform/window.h"

namespace platform {

class SdlCursors {
public:
    SdlCursors();
    ~SdlCursors();
    SdlCursors(const SdlCursors&) = delete;
    SdlCursors& operator=(const SdlCursors&) = delete;

    // Shows `cursor` (the arrow where a shape could not be made); does nothing
    // if it is shown already.
    void show(Cursor cursor);

private:
    std::array<SDL_Cursor*, 4> cursors_{}; // by Cursor
    SDL_Cursor* shown_ = nullptr;
};

} // namespace platform
