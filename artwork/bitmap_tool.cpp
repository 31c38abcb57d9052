/*
 * Draws, saves and destroys one canvas at a time and stops at the first write that fails. The exit
 * status is 0 for success or help, 2 for wrong usage, 1 for a failed write.
 */
#include "bitmap_tool.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "palette_bitmap.h"

int run_bitmap_tool(int argc, char** argv, const BitmapArt* art, int count) {
    if (argc != 2 || std::strcmp(argv[1], "--help") == 0) {
        std::fprintf(argc == 2 ? stdout : stderr, "usage: %s OUTPUT_FOLDER\nDraws this gauge's bitmaps as 8-bit BMPs.\n",
                     argv[0]);
        return argc == 2 ? 0 : 2;
    }
    for (int i = 0; i < count; ++i) {
        cairo_t* cr = art[i].draw();
        std::string error;
        bool ok = write_palette_bitmap(cairo_get_target(cr), std::string(argv[1]) + "/" + std::to_string(art[i].id) + ".bmp",
                                       &error);
        // Comes before the check so that a canvas whose write failed is freed too.
        cairo_destroy(cr);
        if (!ok) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
    }
    return 0;
}
