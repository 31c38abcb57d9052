// A panel window's background bitmap (file=), read only from inside the
// panel folder (the folder of the panel file), and the window's design size.
#pragma once

#include <optional>
#include <string>

#include "core/bitmap.h"
#include "core/display_size.h"
#include "panel_file/panel_file.h"

namespace panel_file {

struct WindowBackground {
    std::optional<core::Bitmap> image;  // none without file=, or when it was refused
    std::optional<std::string> warning; // "PANEL:LINE: background "NAME" reason"
};

// A name that stays inside the panel folder: relative, no drive, no ".."
// among its parts, no control character. Parts are separated by / or \.
bool is_panel_folder_name(const std::string& name);

// The window's background: an 8-bit palette or 24-bit BMP file. A name
// leaving the panel folder, a file that is not there, and a bitmap that is
// broken, claims more than the file holds or is larger than the host takes
// give a warning and no image. The last part of the name is matched without
// regard to case.
WindowBackground load_background(const PanelFile& file, const Window& window);

// The size gauge positions and sizes are given in: size_mm's two numbers;
// with one, that width and the height the background's proportions give
// (truncated); without a background, that width and height 0 (whoever places
// the gauges takes the box that holds them). Throws HostError("PANEL:LINE: ...")
// when the height comes out beyond kMaxSide.
core::Size design_size(const PanelFile& file, const Window& window, const core::Bitmap* background);

} // namespace panel_file
