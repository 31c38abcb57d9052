// Draws the standby engine indicator's one bitmap: the background, every pixel
// black, so that with its transparent flag it shows nothing.
#include "bitmap_tool.h"
#include "drawing.h"

namespace {

const BitmapArt kArt[] = {
    {100, [] { return new_canvas(162, 205, kBlack); }},
};

} // namespace

int main(int argc, char** argv) { return run_bitmap_tool(argc, argv, kArt, sizeof kArt / sizeof kArt[0]); }
