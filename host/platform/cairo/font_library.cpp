/*
 * Turns a face name, weight and character set into a Cairo font face and keeps the answer.
 * resolve() looks in its map first, then runs match() on the requested name, again on
 * kFallbackFamily if the font found is of another family, and last takes a toy face when match()
 * yields none. Without a configuration match() returns no face, so that last step still gives
 * texts something to draw with.
 */
#include "platform/cairo/font_library.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <fstream>

namespace platform {
namespace {

// The language whose coverage a Windows character set asks of a font; null
// for the Latin and symbol sets, which ask nothing of the face.
const char* language_of(int32_t character_set) {
    switch (character_set) {
    case 128: return "ja";
    case 129: return "ko";
    case 134: return "zh-cn";
    case 136: return "zh-tw";
    case 161: return "el";
    case 162: return "tr";
    case 163: return "vi";
    case 177: return "he";
    case 178: return "ar";
    case 186: return "lt";
    case 204: return "ru";
    case 222: return "th";
    case 238: return "pl";
    default: return nullptr;
    }
}

// Windows weights run 1 to 1000, 0 meaning "don't care" (normal).
int windows_weight_to_fontconfig(int32_t weight) {
    // Negative weights count as 400 too, and anything above 1000 is held at 1000; 700 comes out as
    // 200, fontconfig's bold.
    if (weight <= 0) weight = 400;
    return FcWeightFromOpenType(std::min(weight, 1000));
}

// Borrows the string's buffer: the result is good only while `s` lives unchanged.
const FcChar8* fc_text(const std::string& s) { return reinterpret_cast<const FcChar8*>(s.c_str()); }

} // namespace

FontLibrary::FontLibrary(const std::string& rules_file, std::ostream& warnings) : warnings_(warnings) {
    config_ = FcInitLoadConfigAndFonts();
    if (config_ == nullptr) {
        warnings_ << "fontconfig: cannot load the system font configuration; texts use Cairo's default face\n";
        return;
    }
    // fontconfig takes a missing file quietly; the host's rules must be there.
    if (!std::ifstream(rules_file) || !FcConfigParseAndLoad(config_, fc_text(rules_file), FcTrue))
        warnings_ << rules_file << ": cannot load the font rules; faces resolve without the host's aliases\n";
}

FontLibrary::~FontLibrary() {
    for (auto& [key, font] : fonts_) cairo_font_face_destroy(font.face);
    if (config_ != nullptr) FcConfigDestroy(config_);
}

ResolvedFont FontLibrary::match(std::string_view family, const FontRequest& request) {
    ResolvedFont resolved;
    resolved.fallback = true;
    if (config_ == nullptr) return resolved;
    std::string name(family);
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, fc_text(name));
    FcPatternAddInteger(pattern, FC_WEIGHT, windows_weight_to_fontconfig(request.weight));
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    if (const char* language = language_of(request.character_set))
        FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>(language));
    // Both substitutions must come before FcFontMatch, which expects the rules applied and missing
    // properties filled in.
    FcConfigSubstitute(config_, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    // The rules replace the first family, so it is the family that must be found.
    FcChar8* wanted = nullptr;
    // Copied, because the text belongs to the pattern destroyed below. If the rules turn face A
    // into B, the font found is compared with B, not A.
    std::string wanted_family =
        FcPatternGetString(pattern, FC_FAMILY, 0, &wanted) == FcResultMatch ? reinterpret_cast<char*>(wanted) : name;
    FcResult result;
    FcPattern* font = FcFontMatch(config_, pattern, &result);
    FcPatternDestroy(pattern);
    if (font == nullptr) return resolved;
    FcChar8* got = nullptr;
    // FcFontMatch returns the nearest font even if it is unrelated, so its success proves nothing.
    // A font may carry several family names; one equal name, case aside, is enough.
    for (int i = 0; FcPatternGetString(font, FC_FAMILY, i, &got) == FcResultMatch; ++i)
        if (FcStrCmpIgnoreCase(got, fc_text(wanted_family)) == 0) resolved.fallback = false;
    if (FcPatternGetString(font, FC_FAMILY, 0, &got) == FcResultMatch) resolved.family = reinterpret_cast<char*>(got);
    resolved.face = cairo_ft_font_face_create_for_pattern(font);
    FcPatternDestroy(font);
    return resolved;
}

const ResolvedFont& FontLibrary::resolve(const FontRequest& request) {
    auto key = std::make_tuple(std::string(request.face), request.weight, request.character_set);
    auto known = fonts_.find(key);
    if (known != fonts_.end()) return known->second;

    ResolvedFont font = match(request.face, request);
    if (font.fallback) {
        if (font.face != nullptr) cairo_font_face_destroy(font.face);
        // Keyed by name alone: a missing face asked for at weights 400 and 700 makes two map
        // entries but one warning.
        if (warned_.insert(std::get<0>(key)).second)
            warnings_ << "font \"" << request.face << "\" not found: drawn in " << kFallbackFamily << "\n";
        font = match(kFallbackFamily, request);
        // match() clears the flag when the fallback family is installed, yet the requested face is
        // still missing.
        font.fallback = true;
    }
    if (font.face == nullptr) {
        // No fontconfig at all: Cairo's own choice of a sans-serif face.
        font.face = cairo_toy_font_face_create("sans-serif", CAIRO_FONT_SLANT_NORMAL,
                                               request.weight >= 600 ? CAIRO_FONT_WEIGHT_BOLD
                                                                     : CAIRO_FONT_WEIGHT_NORMAL);
        font.family = "sans-serif";
    }
    // Map nodes do not move, so the returned reference stays valid through later insertions.
    return fonts_.emplace(std::move(key), std::move(font)).first->second;
}

} // namespace platform
