// Texts drawn with Cairo: each box's fitted face as a set of glyph masks
// (glyph_set.h), placed by the format flags and copied into the box's mask.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>
#include <tuple>

#include "platform/cairo/font_library.h"
#include "platform/cairo/glyph_set.h"
#include "platform/text.h"

namespace platform {
namespace {

namespace text_flags {
constexpr uint32_t kCentre = 0x1;
constexpr uint32_t kRight = 0x2;
constexpr uint32_t kVerticalCentre = 0x4;
constexpr uint32_t kBottom = 0x8;
constexpr uint32_t kSingleLine = 0x20;
} // namespace text_flags

// Coverage of two glyphs over one pixel, as drawing one over the other would
// leave it: below + above - below * above / 255, rounded; `above` alone where
// nothing lies below. (t + 1 + (t >> 8)) >> 8 is t / 255 for every t below
// 65536, and keeps the loop free of branches and divisions.
uint8_t cover(uint32_t below, uint32_t above) {
    uint32_t t = below * above + 127;
    return static_cast<uint8_t>(below + above - ((t + 1 + (t >> 8)) >> 8));
}

// Glyph sets by face, size and whether ASCII was rasterised at once, shared
// by every box that fits the same face to the same size (a panel's rows of
// like readouts, the viewer's strip lines): each is rasterised once, for as
// long as a box uses it.
class SharedGlyphSets {
public:
    std::shared_ptr<GlyphSet> get(cairo_font_face_t* face, double size, bool ascii) {
        std::weak_ptr<GlyphSet>& kept = sets_[{face, size, ascii}];
        std::shared_ptr<GlyphSet> set = kept.lock();
        if (!set) kept = set = std::make_shared<GlyphSet>(face, size, ascii);
        return set;
    }

private:
    std::map<std::tuple<cairo_font_face_t*, double, bool>, std::weak_ptr<GlyphSet>> sets_;
};

class CairoTextBox : public TextBoxRasteriser {
public:
    CairoTextBox(cairo_font_face_t* face, const TextBoxShape& shape, SharedGlyphSets& sets)
        : face_(face), shape_(shape) {
        if (shape.width <= 0 || shape.height <= 0) return;
        // Measured at a large size, where the outlines' metrics are exact enough.
        constexpr double kProbe = 100;
        std::shared_ptr<GlyphSet> probe = sets.get(face, kProbe, false);
        double width = probe->advance(std::string(static_cast<size_t>(std::clamp(shape.character_count, 1, 63)), '0'));
        double height = probe->ascent() + probe->descent();
        double size = kProbe * shape.height / (height > 0 ? height : kProbe);
        if (width > 0) size = std::min(size, kProbe * shape.width / width);
        base_ = sets.get(face, size, true);
    }

    void rasterise(std::string_view text, CoverageMask& mask) override {
        clear(mask);
        int32_t fresh = 0; // the columns from here on hold no ink yet
        lay_out(text, [&](const GlyphSet::Glyph& glyph, const Rect& placed, const Rect& ink) {
            mask.ink = bounding(mask.ink, ink);
            // Only where earlier glyphs reach (their antialiased edges) is
            // there ink to combine with; the rest is copied.
            int32_t shared = std::clamp(fresh - ink.x, 0, ink.width);
            for (int32_t y = ink.y; y < ink.y + ink.height; ++y) {
                const uint8_t* in =
                    glyph.coverage.data() + static_cast<size_t>(y - placed.y) * glyph.width + (ink.x - placed.x);
                uint8_t* out = mask.coverage.data() + static_cast<size_t>(y) * mask.width + ink.x;
                for (int32_t x = 0; x < shared; ++x) out[x] = cover(out[x], in[x]);
                std::memcpy(out + shared, in + shared, static_cast<size_t>(ink.width - shared));
            }
            fresh = std::max(fresh, ink.x + ink.width);
        });
    }

    Rect ink_of(std::string_view text) override {
        Rect ink;
        lay_out(text,
                [&](const GlyphSet::Glyph&, const Rect&, const Rect& glyph_ink) { ink = bounding(ink, glyph_ink); });
        return ink;
    }

private:
    // Each glyph of `text` that shows in the box, in order: place(glyph, where
    // it lies, its part within the box).
    template <class Place>
    void lay_out(std::string_view text, Place&& place) {
        if (!base_ || text.empty()) return;
        GlyphSet& glyphs = fitting(base_->advance(text));
        double width = glyphs.advance(text);

        double pen = 0;
        if (shape_.format & text_flags::kCentre) pen += (shape_.width - width) / 2;
        else if (shape_.format & text_flags::kRight) pen += shape_.width - width;
        double baseline = glyphs.ascent();
        if (shape_.format & text_flags::kSingleLine) {
            if (shape_.format & text_flags::kVerticalCentre)
                baseline = (shape_.height - glyphs.ascent() - glyphs.descent()) / 2 + glyphs.ascent();
            else if (shape_.format & text_flags::kBottom)
                baseline = shape_.height - glyphs.descent();
        }
        int32_t base_y = static_cast<int32_t>(std::lround(baseline));

        const Rect box{0, 0, std::max(shape_.width, 0), std::max(shape_.height, 0)};
        for (unsigned char c : text) {
            const GlyphSet::Glyph& glyph = glyphs.glyph(c);
            Rect placed{static_cast<int32_t>(std::lround(pen)) + glyph.left, base_y + glyph.top, glyph.width,
                        glyph.height};
            pen += glyph.advance;
            Rect ink = intersect(box, placed);
            if (!ink.empty()) place(glyph, placed, ink);
        }
    }

    // The mask at the box's size with no ink: only the last text's ink is cleared.
    void clear(CoverageMask& mask) const {
        int32_t width = std::max(shape_.width, 0), height = std::max(shape_.height, 0);
        if (mask.width != width || mask.height != height ||
            mask.coverage.size() != static_cast<size_t>(width) * height) {
            mask.width = width;
            mask.height = height;
            mask.coverage.assign(static_cast<size_t>(width) * height, 0);
        } else {
            for (int32_t y = mask.ink.y; y < mask.ink.y + mask.ink.height; ++y)
                std::memset(mask.coverage.data() + static_cast<size_t>(y) * width + mask.ink.x, 0,
                            static_cast<size_t>(mask.ink.width));
        }
        mask.ink = {};
    }

    // A too-wide text is drawn at the size that fits it. A readout whose
    // texts differ in width comes back to the same few sizes, so the last
    // sizes are kept with their glyphs rather than made again each time.
    GlyphSet& fitting(double advance) {
        if (advance <= shape_.width) return *base_;
        double size = base_->size() * shape_.width / advance;
        for (const auto& set : shrunk_)
            if (set->size() == size) return *set;
        if (shrunk_.size() == kShrunkKept) shrunk_.erase(shrunk_.begin());
        shrunk_.push_back(std::make_unique<GlyphSet>(face_, size, true));
        return *shrunk_.back();
    }

    static constexpr size_t kShrunkKept = 16;

    cairo_font_face_t* face_;
    TextBoxShape shape_;
    std::shared_ptr<GlyphSet> base_;
    std::vector<std::unique_ptr<GlyphSet>> shrunk_; // the last sizes too-wide texts were drawn at, oldest first
};

} // namespace

struct TextEngine::Fonts {
    FontLibrary library;
    SharedGlyphSets glyph_sets;
};

TextEngine::TextEngine(const std::string& font_folder, std::ostream& warnings)
    : fonts_(new Fonts{FontLibrary(font_folder + "/fonts.conf", warnings), {}}) {}

TextEngine::~TextEngine() = default;

std::unique_ptr<TextBoxRasteriser> TextEngine::open_box(const FontRequest& font, const TextBoxShape& shape) {
    return std::make_unique<CairoTextBox>(fonts_->library.resolve(font).face, shape, fonts_->glyph_sets);
}

} // namespace platform
