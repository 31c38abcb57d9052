// The shared main of a gauge's artwork program: draws each bitmap of the
// gauge's table and writes it as DIR/<id>.bmp.
#pragma once

#include <cairo.h>

struct BitmapArt {
    int id;
    cairo_t* (*draw)(); // returns a canvas of the bitmap's size; the tool destroys it
};

// argv: the program name, then the output folder.
int run_bitmap_tool(int argc, char** argv, const BitmapArt* art, int count);
