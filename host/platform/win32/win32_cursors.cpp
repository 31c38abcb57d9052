/*
 * Fills a table of cursor handles indexed by Cursor, two loaded from the system and two drawn bit
 * by bit from the rows arrow_row() gives. The constructor does all the making and notes which
 * handles are its own. Lookups then only read the table, and the destructor frees just the noted
 * ones.
 */
#include "platform/win32/win32_cursors.h"

#include "platform/arrow_cursor.h"

namespace platform {
namespace {

// Monochrome cursor masks at the system's cursor size, the arrow in its top
// left: AND 1 keeps the screen (transparent); AND 0 with XOR 0 is black, with
// XOR 1 white.
HCURSOR make_arrow(bool down) {
    int width = GetSystemMetrics(SM_CXCURSOR), height = GetSystemMetrics(SM_CYCURSOR);
    // The masks hold at most 64 x 64 bits, so a larger system size, or one too small for the
    // picture, falls back to 32 x 32.
    if (width < kArrowSide || height < kArrowSide || width > 64 || height > 64) width = height = 32;
    int row_bytes = width / 8;
    BYTE and_mask[64 * 64 / 8], xor_mask[64 * 64 / 8] = {};
    for (int i = 0; i < row_bytes * height; ++i) and_mask[i] = 0xFF;
    for (int row = 0; row < kArrowSide; ++row) {
        const char* line = arrow_row(down, row);
        for (int col = 0; col < kArrowSide; ++col) {
            BYTE bit = static_cast<BYTE>(0x80 >> (col % 8));
            // With 32 pixel rows of 4 bytes, row 2, column 10 is byte 9, bit 0x20.
            int at = row * row_bytes + col / 8;
            if (line[col] == ' ') continue;
            and_mask[at] &= static_cast<BYTE>(~bit);
            if (line[col] == '.') xor_mask[at] |= bit;
        }
    }
    return CreateCursor(GetModuleHandleW(nullptr), kArrowHotX, down ? kArrowSide - 1 : 0, width, height, and_mask,
                        xor_mask);
}

} // namespace

Win32Cursors::Win32Cursors() {
    cursors_[static_cast<size_t>(Cursor::arrow)] = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    cursors_[static_cast<size_t>(Cursor::hand)] = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_HAND));
    for (Cursor arrow : {Cursor::up_arrow, Cursor::down_arrow}) {
        HCURSOR made = make_arrow(arrow == Cursor::down_arrow);
        cursors_[static_cast<size_t>(arrow)] = made;
        made_[static_cast<size_t>(arrow)] = made != nullptr;
    }
}

Win32Cursors::~Win32Cursors() {
    for (size_t i = 0; i < cursors_.size(); ++i)
        if (made_[i]) DestroyCursor(cursors_[i]);
}

HCURSOR Win32Cursors::operator[](Cursor cursor) const {
    HCURSOR wanted = cursors_[static_cast<size_t>(cursor)];
    // A cursor that could not be made shows as the system's arrow.
    return wanted != nullptr ? wanted : cursors_[static_cast<size_t>(Cursor::arrow)];
}

} // namespace platform
