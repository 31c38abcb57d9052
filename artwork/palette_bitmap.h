// Writes drawn artwork as the 8-bit palette BMPs the modules carry.
#pragma once

#include <cairo.h>

#include <string>

// Saves an ARGB32 surface as an 8-bit BI_RGB bitmap. Up to 256 colours are kept
// exactly; beyond that the 256 most frequent colours form the palette and the
// rest map to their nearest entry. Pure black stays the transparency key: no
// other colour is ever mapped to it. Returns false with a message on failure.
bool write_palette_bitmap(cairo_surface_t* surface, const std::string& path, std::string* error);
