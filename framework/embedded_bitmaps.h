// Outside Windows a module carries its bitmaps in this table instead of a PE
// resource section; the host finds it by name and passes it to install as the
// module's resource handle. Each entry is a whole .bmp file.
#pragma once

#include "abi.h"

struct EmbeddedBitmap {
    int32_t id;
    const unsigned char* data; // null ends the table
    uint32_t size;
};

#define GAUGE_BITMAP_TABLE_NAME "GaugeBitmaps"
