// Faces for text elements, resolved by name through fontconfig.
//
// The library keeps a fontconfig configuration of its own: the system's, plus
// the host's alias rules (fonts.conf in the font folder) that map the faces the
// gauges name to installed fonts. A face that resolves to no font of that
// family is drawn in kFallbackFamily instead, with one warning per face name.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <tuple>

#include "platform/text.h"

typedef struct _FcConfig FcConfig;

namespace platform {

constexpr const char* kFallbackFamily = "Liberation Sans";

struct ResolvedFont {
    cairo_font_face_t* face = nullptr; // owned by the library
    std::string family;                // the family of the font file drawn
    bool fallback = false;             // the requested face was not found; family is the stand-in's
};

class FontLibrary {
public:
    // Loads the system configuration and then the rule file; a rule file that
    // cannot be loaded is one warning, and faces then resolve without it.
    FontLibrary(const std::string& rules_file, std::ostream& warnings);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // Resolved on first request and kept for the library's life.
    const ResolvedFont& resolve(const FontRequest& request);

private:
    // The font fontconfig picks for `family`; fallback set unless it is of that family.
    ResolvedFont match(std::string_view family, const FontRequest& request);

    FcConfig* config_ = nullptr;
    std::ostream& warnings_;
    std::map<std::tuple<std::string, int32_t, int32_t>, ResolvedFont> fonts_;
    std::set<std::string> warned_;
};

} // namespace platform
