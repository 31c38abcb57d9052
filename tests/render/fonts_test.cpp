// Natively, face names resolved through the host's own fontconfig configuration and
// its alias rules; an unknown face falls back with one warning.
#include <gtest/gtest.h>

#include <sstream>

#include "platform/cairo/font_library.h"

namespace {

TEST(Fonts, GaugeFacesResolveToTheirInstalledStandIns) {
    std::ostringstream warnings;
    platform::FontLibrary fonts(FONT_FOLDER "/fonts.conf", warnings);
    struct Case {
        const char* face;
        int32_t weight;
        const char* family;
    };
    // The lower-case "arial" must resolve like "Arial", so matching ignores case. Courier New is
    // asked for in both weights and must give the same family each time.
    for (Case c : {Case{"ZovaviZerizad", 400, "DSEG7 Classic"}, {"Courier New", 700, "Liberation Mono"},
                   {"Courier New", 400, "Liberation Mono"}, {"Arial", 400, "Liberation Sans"},
                   {"arial", 700, "Liberation Sans"}}) {
        SCOPED_TRACE(c.face);
        const platform::ResolvedFont& font = fonts.resolve({c.face, c.weight, 1});
        EXPECT_EQ(font.family, c.family);
        EXPECT_FALSE(font.fallback);
        EXPECT_EQ(cairo_font_face_status(font.face), CAIRO_STATUS_SUCCESS);
    }
    // Checked after the whole loop, so a warning from any of the faces fails the test.
    EXPECT_EQ(warnings.str(), "");
}

TEST(Fonts, UnknownFaceFallsBackWithOneWarning) {
    std::ostringstream warnings;
    platform::FontLibrary fonts(FONT_FOLDER "/fonts.conf", warnings);
    // Both references are read only after later resolve calls, so the test relies on a result
    // staying valid while more fonts are resolved.
    const platform::ResolvedFont& normal = fonts.resolve({"No Such Face", 400, 1});
    const platform::ResolvedFont& bold = fonts.resolve({"No Such Face", 700, 1});
    fonts.resolve({"No Such Face", 400, 1});
    EXPECT_TRUE(normal.fallback);
    EXPECT_EQ(normal.family, platform::kFallbackFamily);
    EXPECT_EQ(bold.family, platform::kFallbackFamily);
    // Three requests in two weights give a single line: the warning is counted by face name, not
    // by weight or by call.
    EXPECT_EQ(warnings.str(), "font \"No Such Face\" not found: drawn in Liberation Sans\n");
}

TEST(Fonts, WithoutTheRuleFileTheSegmentFaceFallsBack) {
    std::ostringstream warnings;
    platform::FontLibrary fonts("/nonexistent/fonts.conf", warnings);
    // With the rule file this same face and weight resolve to DSEG7 Classic without fallback, so
    // that match depends on the rules. A missing file leaves the library usable.
    EXPECT_TRUE(fonts.resolve({"ZovaviZerizad", 400, 1}).fallback);
    // The exact text also fixes the order: the rule file's warning comes before the face's.
    EXPECT_EQ(warnings.str(), "/nonexistent/fonts.conf: cannot load the font rules; faces resolve without the host's "
                              "aliases\nfont \"ZovaviZerizad\" not found: drawn in Liberation Sans\n");
}

} // namespace
