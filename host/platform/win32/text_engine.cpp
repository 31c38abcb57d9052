// Texts drawn by GDI, the engine these records were made for: a font made
// from the element's face, weight and character set, fitted to the box once,
// and DrawText with the element's own format flags into a DIB section of the
// box's size; the white-on-black picture's grey levels are the mask.
#include <windows.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "platform/file_names.h"
#include "platform/text.h"
#include "platform/win32/system_text.h"

namespace platform {
namespace {

// The face a gauge asks for that no Windows has, and the file beside
// panelhost.exe that provides it (DSEG7 Classic, fonts-dseg).
struct BundledFace {
    const char* requested;
    const char* family;
    const char* file;
};
constexpr BundledFace kBundledFaces[] = {
    {"ZovaviZerizad", "DSEG7 Classic", "DSEG7Classic-Regular.ttf"},
};

// Drawn in place of a face the system does not have.
constexpr const char* kStandIn = "Arial";

int CALLBACK count_face(const LOGFONTA*, const TEXTMETRICA*, DWORD, LPARAM found) {
    ++*reinterpret_cast<int*>(found);
    return 0;
}

bool face_installed(HDC dc, const std::string& face) {
    LOGFONTA wanted = {};
    wanted.lfCharSet = DEFAULT_CHARSET;
    face.copy(wanted.lfFaceName, LF_FACESIZE - 1);
    int found = 0;
    EnumFontFamiliesExA(dc, &wanted, count_face, reinterpret_cast<LPARAM>(&found), 0);
    return found > 0;
}

// A GDI object deleted with its owner.
template <class Handle>
struct GdiObject {
    Handle handle = nullptr;
    GdiObject() = default;
    explicit GdiObject(Handle h) : handle(h) {}
    GdiObject(const GdiObject&) = delete;
    GdiObject& operator=(const GdiObject&) = delete;
    ~GdiObject() { reset(nullptr); }
    void reset(Handle h) {
        if (handle) DeleteObject(handle);
        handle = h;
    }
};

// One text box: its memory DC with a 32-bit top-down DIB of the box's size
// selected, the font fitted to the box, and the last smaller font a text too
// wide for the box was drawn in.
class GdiTextBox : public TextBoxRasteriser {
public:
    GdiTextBox(const std::string& face, const FontRequest& font, const TextBoxShape& shape)
        : face_(face), weight_(font.weight > 0 ? font.weight : FW_NORMAL), character_set_(font.character_set),
          shape_(shape) {
        if (shape.width <= 0 || shape.height <= 0) return;
        dc_ = CreateCompatibleDC(nullptr);
        BITMAPINFO info = {};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = shape.width;
        info.bmiHeader.biHeight = -shape.height; // rows from the top
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        void* bits = nullptr;
        bitmap_.reset(CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
        if (dc_ == nullptr || bitmap_.handle == nullptr) return;
        pixels_ = static_cast<const uint32_t*>(bits);
        SelectObject(dc_, bitmap_.handle);
        SetTextColor(dc_, RGB(255, 255, 255));
        SetBkMode(dc_, TRANSPARENT);

        // The cell (ascent + descent) as high as the box, then smaller while
        // `character count` zeros are wider than the box.
        std::string zeros(static_cast<size_t>(std::clamp(shape.character_count, 1, 63)), '0');
        base_height_ = shape.height;
        base_.reset(make_font(base_height_));
        for (int32_t wide; base_height_ > 1 && (wide = advance(base_.handle, zeros)) > shape.width;) {
            base_height_ = std::max<int32_t>(1, std::min(base_height_ - 1, base_height_ * shape.width / wide));
            base_.reset(make_font(base_height_));
        }
    }

    ~GdiTextBox() override {
        if (dc_) DeleteDC(dc_); // before the objects selected into it
    }

    void rasterise(std::string_view text, CoverageMask& mask) override {
        int32_t width = std::max(shape_.width, 0), height = std::max(shape_.height, 0);
        mask.width = width;
        mask.height = height;
        mask.coverage.assign(static_cast<size_t>(width) * height, 0);
        mask.ink = {};
        if (pixels_ == nullptr || base_.handle == nullptr || text.empty()) return;

        SelectObject(dc_, fitting(text));
        PatBlt(dc_, 0, 0, width, height, BLACKNESS);
        RECT box = {0, 0, width, height};
        DrawTextA(dc_, text.data(), static_cast<int>(text.size()), &box, shape_.format);
        GdiFlush();

        int32_t left = width, top = height, right = 0, bottom = 0;
        for (int32_t y = 0; y < height; ++y) {
            const uint32_t* row = pixels_ + static_cast<size_t>(y) * width;
            uint8_t* out = mask.coverage.data() + static_cast<size_t>(y) * width;
            for (int32_t x = 0; x < width; ++x) {
                // White text: the three channels agree; green is the middle one
                // of any sub-pixel rendering.
                uint8_t ink = static_cast<uint8_t>(row[x] >> 8);
                if (ink == 0) continue;
                out[x] = ink;
                left = std::min(left, x), right = std::max(right, x + 1);
                top = std::min(top, y), bottom = std::max(bottom, y + 1);
            }
        }
        if (right > left) mask.ink = {left, top, right - left, bottom - top};
    }

    // GDI tells the ink only by drawing: the text is drawn into a mask of its own.
    Rect ink_of(std::string_view text) override {
        rasterise(text, measured_);
        return measured_.ink;
    }

private:
    HFONT make_font(int32_t cell_height) const {
        return CreateFontA(cell_height, 0, 0, 0, weight_, FALSE, FALSE, FALSE, static_cast<BYTE>(character_set_),
                           OUT_TT_PRECIS, CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY, DEFAULT_PITCH, face_.c_str());
    }

    int32_t advance(HFONT font, std::string_view text) const {
        SelectObject(dc_, font);
        SIZE size = {};
        GetTextExtentPoint32A(dc_, text.data(), static_cast<int>(text.size()), &size);
        return size.cx;
    }

    // The box's font, or a smaller one for a text wider than the box.
    HFONT fitting(std::string_view text) {
        int32_t wide = advance(base_.handle, text);
        if (wide <= shape_.width) return base_.handle;
        int32_t height = std::max<int32_t>(1, base_height_ * shape_.width / wide);
        while (true) {
            if (shrunk_height_ != height) {
                shrunk_.reset(make_font(height));
                shrunk_height_ = height;
            }
            if (height == 1 || advance(shrunk_.handle, text) <= shape_.width) return shrunk_.handle;
            --height;
        }
    }

    std::string face_;
    int weight_;
    int32_t character_set_;
    TextBoxShape shape_;
    HDC dc_ = nullptr;
    GdiObject<HBITMAP> bitmap_;
    const uint32_t* pixels_ = nullptr;
    GdiObject<HFONT> base_;
    int32_t base_height_ = 0;
    GdiObject<HFONT> shrunk_;
    int32_t shrunk_height_ = 0;
    CoverageMask measured_; // ink_of's drawing
};

} // namespace

struct TextEngine::Fonts {
    HDC probe = CreateCompatibleDC(nullptr); // for asking which faces exist
    std::set<std::string> installed, missing;
    std::vector<std::string> loaded; // font files added for this process
    std::ostream* warnings;
    ~Fonts() {
        for (const std::string& path : loaded) RemoveFontResourceExW(wide(path).c_str(), FR_PRIVATE, nullptr);
        DeleteDC(probe);
    }

    // The face GDI is asked for: the bundled family for the face it stands
    // for, the requested face where the system has it, else the stand-in
    // (with one warning per face name).
    std::string resolve(std::string_view requested) {
        std::string face(requested);
        for (const BundledFace& bundled : kBundledFaces)
            if (face == bundled.requested) face = bundled.family;
        if (installed.count(face)) return face;
        if (missing.count(face)) return kStandIn;
        if (face_installed(probe, face)) {
            installed.insert(face);
            return face;
        }
        missing.insert(face);
        *warnings << "font \"" << requested << "\" not found: drawn in " << stand_in() << "\n";
        return kStandIn;
    }

    // What the texts of a missing face come out in, as a warning names it:
    // GDI's own choice where even the stand-in is missing.
    std::string stand_in() {
        if (face_installed(probe, kStandIn)) return kStandIn;
        return "the system's default face";
    }
};

TextEngine::TextEngine(const std::string& font_folder, std::ostream& warnings) : fonts_(new Fonts) {
    fonts_->warnings = &warnings;
    for (const BundledFace& bundled : kBundledFaces) {
        std::string path = platform::joined(font_folder, bundled.file);
        if (AddFontResourceExW(wide(path).c_str(), FR_PRIVATE, nullptr) != 0) {
            fonts_->loaded.push_back(path);
        } else {
            // The one warning for that face: its texts come out in the stand-in.
            fonts_->missing.insert(bundled.family);
            warnings << "cannot load " << path << ": font \"" << bundled.requested << "\" drawn in "
                     << fonts_->stand_in() << "\n";
        }
    }
}

TextEngine::~TextEngine() = default;

std::unique_ptr<TextBoxRasteriser> TextEngine::open_box(const FontRequest& font, const TextBoxShape& shape) {
    return std::make_unique<GdiTextBox>(fonts_->resolve(font.face), font, shape);
}

} // namespace platform
