// Rasterising a string element's text into a coverage mask of its box: one
// interface, one implementation per platform (platform/cairo: Cairo glyphs
// in faces found through fontconfig; platform/win32: GDI's DrawText), picked
// by the build. The renderer blends the mask in the element's colours.
//
// What both implementations draw, from the element's own fields:
// - Face: the element's face name, Windows weight (400 normal, 700 bold, 0
//   normal) and Windows character set (1 default). A face the system cannot
//   provide is drawn in a stand-in, with one warning per face name.
// - Size: no element gives a font height. Per text box, the largest size at
//   which the font's line (ascent + descent) fits the box height and
//   `character count` zeros fit its width (count clamped to 1..63). A text
//   wider than the box at that size is drawn smaller so that it fits.
// - Layout by the element's DrawText format flags: DT_CENTER (0x1) centres
//   the text's advance, DT_RIGHT (0x2) puts it right, else left; with
//   DT_SINGLELINE (0x20) the line is centred vertically (DT_VCENTER 0x4), put
//   at the bottom (DT_BOTTOM 0x8) or at the top; without it, at the top. One
//   line, no kerning, every character at a whole pixel; the bytes are read as
//   ISO-8859-1 (Windows code page 1252 on Windows), cut off at the box.
#pragma once

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/module_library.h"
#include "platform/rect.h"

namespace platform {

// What a string element asks of its font.
struct FontRequest {
    std::string_view face;
    int32_t weight = 400;
    int32_t character_set = 1;
};

// A string element's box and how its text sits in it.
struct TextBoxShape {
    int32_t width = 0, height = 0; // pixels, at the gauge's display size
    int32_t character_count = 1;   // characters the box is sized for
    uint32_t format = 0;           // DrawText flags, never DT_MODIFYSTRING (the renderer clears it)
};

// One byte per pixel of a text box, 0 (no ink) to 255 (full), rows of
// `width` bytes from the top. Outside `ink` every byte is 0, so the renderer
// blends only that part.
struct CoverageMask {
    int32_t width = 0, height = 0;
    std::vector<uint8_t> coverage;
    Rect ink;
};

// The rasteriser of one text box at one size: it keeps the fitted font, so a
// text is only laid out and drawn. After the first call, rasterising a text
// of printable ASCII that fits the box allocates nothing (the gauges draw at
// 18 frames a second).
class TextBoxRasteriser {
public:
    virtual ~TextBoxRasteriser() = default;
    // Makes `mask` the box's size and holds `text` drawn in it.
    virtual void rasterise(std::string_view text, CoverageMask& mask) = 0;
    // The ink rectangle rasterise would give `text`, for measuring a text
    // without keeping its picture.
    virtual Rect ink_of(std::string_view text) = 0;
};

// The host's fonts: faces resolved once and kept for the engine's life.
// Each platform defines Fonts and these three members.
class TextEngine {
public:
    // `font_folder` holds the host's own font files: natively fonts.conf, the
    // alias rules that map the gauges' face names to installed fonts; on
    // Windows the segment display font, loaded for this process alone. What
    // cannot be loaded is one warning on `warnings`; texts are still drawn,
    // in stand-ins.
    TextEngine(const std::string& font_folder, std::ostream& warnings);
    ~TextEngine();
    TextEngine(const TextEngine&) = delete;
    TextEngine& operator=(const TextEngine&) = delete;

    // A rasteriser for a box of `shape` in the requested face. An empty box
    // gives one whose masks are empty.
    std::unique_ptr<TextBoxRasteriser> open_box(const FontRequest& font, const TextBoxShape& shape);

private:
    struct Fonts;
    std::unique_ptr<Fonts> fonts_;
};

// The folder of the panelhost executable, where the build puts those files.
inline std::string default_font_folder() { return executable_directory(); }

} // namespace platform
