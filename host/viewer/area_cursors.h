// The mouse cursor for the gauge area under the pointer: the hand is SDL's
// own; SDL has no up or down arrow, so those two are drawn here.
#pragma once

#include <cstdint>

struct SDL_Cursor;

namespace viewer {

class AreaCursors {
public:
    AreaCursors();
    ~AreaCursors();
    AreaCursors(const AreaCursors&) = delete;
    AreaCursors& operator=(const AreaCursors&) = delete;

    // Shows the cursor of a mouse area's cursor number (the default arrow for
    // -1 or any number the host has no shape for); does nothing if it is shown already.
    void show(int32_t cursor);

private:
    SDL_Cursor* arrow_ = nullptr;
    SDL_Cursor* hand_ = nullptr;
    SDL_Cursor* up_ = nullptr;
    SDL_Cursor* down_ = nullptr;
    SDL_Cursor* shown_ = nullptr;
};

} // namespace viewer
