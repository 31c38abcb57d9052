/*
 * Makes the pointer shapes, switches between them and frees them. The constructor takes two from
 * SDL and draws the two vertical arrows from one text picture, in the order by which show indexes
 * them. SDL's video must be running before that and until the destructor is done.
 */
#include "platform/posix/sdl_cursors.h"

namespace platform {
namespace {

constexpr int kSide = 16;

// 'X' black, '.' white, ' ' transparent; the hot spot is the arrow's tip.
constexpr std::array<const char*, kSide> up_arrow = {
    "       X        ",
    "      X.X       ",
    "     X...X      ",
    "    X.....X     ",
    "   X.......X    ",
    "  X.........X   ",
    " XXXXX...XXXXX  ",
    "     X...X      ",
    "     X...X      ",
    "     X...X      ",
    "     X...X      ",
    "     X...X      ",
    "     X...X      ",
    "     X...X      ",
    "     XXXXX      ",
    "                ",
};

// SDL's monochrome cursor: data 1 and mask 1 black, data 0 and mask 1 white.
SDL_Cursor* make_cursor(bool upside_down) {
    Uint8 data[kSide * kSide / 8] = {};
    // Both start at zero, so a blank needs no branch: data 0 and mask 0 is transparent.
    Uint8 mask[kSide * kSide / 8] = {};
    for (int row = 0; row < kSide; ++row) {
        const char* line = up_arrow[static_cast<size_t>(upside_down ? kSide - 1 - row : row)];
        for (int col = 0; col < kSide; ++col) {
            int bit = row * kSide + col;
            // The leftmost pixel is the highest bit: row 1, column 7 is bit 23, so byte 2, flag
            // 0x01.
            Uint8 flag = static_cast<Uint8>(0x80 >> (bit % 8));
            if (line[col] == 'X') {
                data[bit / 8] |= flag;
                mask[bit / 8] |= flag;
            } else if (line[col] == '.') {
                mask[bit / 8] |= flag;
            }
        }
    }
    // The tip is column 7 of the picture's first line, which lands in row 15 when turned over.
    return SDL_CreateCursor(data, mask, kSide, kSide, 7, upside_down ? kSide - 1 : 0);
}

} // namespace

SdlCursors::SdlCursors()
    : cursors_{SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW), SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND),
               make_cursor(false), make_cursor(true)} {}

SdlCursors::~SdlCursors() {
    for (SDL_Cursor* c : cursors_)
        if (c) SDL_FreeCursor(c);
}

void SdlCursors::show(Cursor cursor) {
    SDL_Cursor* wanted = cursors_[static_cast<size_t>(cursor)];
    if (wanted == nullptr) wanted = cursors_[static_cast<size_t>(Cursor::arrow)];
    if (wanted == shown_ || wanted == nullptr) return;
    SDL_SetCursor(wanted);
    shown_ = wanted;
}

} // namespace platform
