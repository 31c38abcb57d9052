/*
 * Makes, switches and frees the pointer shapes, keeping the one last set so that a repeated
 * request never reaches SDL. The constructor's order must match the values of Cursor, since show
 * uses them as indexes.
 */
#include "platform/sdl/sdl_cursors.h"

#include "platform/arrow_cursor.h"

namespace platform {
namespace {

// SDL's monochrome cursor: data 1 and mask 1 black, data 0 and mask 1 white.
SDL_Cursor* make_cursor(bool upside_down) {
    Uint8 data[kArrowSide * kArrowSide / 8] = {};
    Uint8 mask[kArrowSide * kArrowSide / 8] = {};
    for (int row = 0; row < kArrowSide; ++row) {
        const char* line = arrow_row(upside_down, row);
        for (int col = 0; col < kArrowSide; ++col) {
            // Bits run on from row to row without padding, which suits SDL only while kArrowSide
            // is a multiple of 8.
            int bit = row * kArrowSide + col;
            Uint8 flag = static_cast<Uint8>(0x80 >> (bit % 8));
            if (line[col] == 'X') {
                data[bit / 8] |= flag;
                mask[bit / 8] |= flag;
            } else if (line[col] == '.') {
                mask[bit / 8] |= flag;
            }
        }
    }
    return SDL_CreateCursor(data, mask, kArrowSide, kArrowSide, kArrowHotX, upside_down ? kArrowSide - 1 : 0);
}

} // namespace

SdlCursors::SdlCursors()
    : cursors_{SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW), SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND),
               make_cursor(false), make_cursor(true)} {}

SdlCursors::~SdlCursors() {
    // These calls need SDL still running, so the window system destroys this object before
    // SDL_Quit.
    for (SDL_Cursor* c : cursors_)
        if (c) SDL_FreeCursor(c);
}

void SdlCursors::show(Cursor cursor) {
    SDL_Cursor* wanted = cursors_[static_cast<size_t>(cursor)];
    if (wanted == nullptr) wanted = cursors_[static_cast<size_t>(Cursor::arrow)];
    // With the arrow missing too, the pointer stays as it was.
    if (wanted == shown_ || wanted == nullptr) return;
    SDL_SetCursor(wanted);
    shown_ = wanted;
}

} // namespace platform
