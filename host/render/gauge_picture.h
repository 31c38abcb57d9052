// One gauge drawn alone, as `panelhost render MODULE` draws it: at its display
// size, by day, on black. Scenario picture checks and recorded sessions take
// their pictures through here, so a picture from one matches the others.
#pragma once

#include "core/gauge.h"
#include "platform/text.h"
#include "render/pixel_image.h"

namespace render {

PixelImage gauge_picture(const core::Gauge& gauge, platform::TextEngine& fonts);

// Throws core::HostError("PATH: cannot write the PNG: reason").
void write_picture(const std::string& path, const PixelImage& picture);

} // namespace render
