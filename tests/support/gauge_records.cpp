/*
 * Compares the raw records a gauge module declares with the values a test expects, field by field.
 * Each check first opens a trace at its caller's position, then uses EXPECT so that one run
 * reports all differing fields, and ASSERT where a null pointer would be followed next. A failed
 * ASSERT leaves only the check, not the calling test. The checks share no state, but those for the
 * root and for string elements expect null in pointers such as the loaded image and text buffer,
 * so they belong before install.
 */
#include "gauge_records.h"

#include <string>

namespace gauge_test {

void expect_gauge_header(const GaugeHeader& header, const char* name, int32_t default_size_mm, CalledAt at) {
    // A ScopedTrace object instead of the SCOPED_TRACE macro, which would record this line; `at`
    // holds the caller's, filled in by the default argument.
    const ::testing::ScopedTrace trace(at.file_name(), int(at.line()), "checked here");
    EXPECT_EQ(header.version, 0x262);
    EXPECT_STREQ(header.name, name);
    EXPECT_EQ(header.default_size_mm, default_size_mm);
    EXPECT_EQ(header.reserved, 0);
    for (int32_t word : header.further) EXPECT_EQ(word, 0);
}

void expect_root(const StaticImageElement& root, const GaugeHeader& gauge, int32_t resource_id, uint32_t image_flags,
                 int children, CalledAt at) {
    const ::testing::ScopedTrace trace(at.file_name(), int(at.line()), "checked here");
    const ElementHeader& h = root.header;
    EXPECT_EQ(h.kind, kStaticImage);
    EXPECT_EQ(h.resource_id, resource_id);
    EXPECT_EQ(h.x, 0);
    EXPECT_EQ(h.y, 0);
    EXPECT_EQ(h.image_flags, image_flags);
    EXPECT_EQ(h.failures, nullptr);
    // Compares addresses, so `gauge` must be the module's own header; an equal copy would fail.
    EXPECT_EQ(h.gauge, &gauge);
    EXPECT_EQ(root.loaded_image, nullptr);
    ASSERT_NE(h.next_list, nullptr);
    // Element n sits at index n - 1. With 8 children, indexes 0 to 7 must be set and index 8 must
    // be the null that ends the list, so both a missing and an extra child are noticed.
    for (int n = 1; n <= children; ++n) EXPECT_NE(h.next_list[n - 1], nullptr) << "element " << n;
    EXPECT_EQ(h.next_list[children], nullptr);
}

void expect_element_header(const ElementHeader& element, const GaugeHeader& gauge, int32_t kind, int32_t resource_id,
                           int32_t x, int32_t y, uint32_t image_flags, CalledAt at) {
    const ::testing::ScopedTrace trace(at.file_name(), int(at.line()), "checked here");
    EXPECT_EQ(element.kind, kind);
    EXPECT_EQ(element.resource_id, resource_id);
    EXPECT_EQ(element.x, x);
    EXPECT_EQ(element.y, y);
    EXPECT_EQ(element.image_flags, image_flags);
    EXPECT_EQ(element.special_flags, 0u);
    EXPECT_EQ(element.reserved, 0);
    EXPECT_EQ(element.gauge, &gauge);
    EXPECT_EQ(element.next_list, nullptr);
    EXPECT_EQ(element.host_link, nullptr);
}

void expect_failure_list(const FailureRecord* list, std::initializer_list<FailureRecord> records, CalledAt at) {
    const ::testing::ScopedTrace trace(at.file_name(), int(at.line()), "checked here");
    ASSERT_NE(list, nullptr);
    int i = 0;
    for (const FailureRecord& record : records) {
        EXPECT_EQ(list[i].key, record.key) << "failure record " << i;
        EXPECT_EQ(list[i].action, record.action) << "failure record " << i;
        // Compared with zero, not with record.reserved, so the third value a test writes in its
        // record has no effect.
        EXPECT_EQ(list[i].reserved, 0u) << "failure record " << i;
        ++i;
    }
    // After the loop i is the number of expected records, the index where the end record must
    // stand. For {{1, 3, 0}}, list[0] is that record and list[1] must be all zero.
    EXPECT_EQ(list[i].key, 0) << "end record " << i;
    EXPECT_EQ(list[i].action, 0) << "end record " << i;
    EXPECT_EQ(list[i].reserved, 0u) << "end record " << i;
}

void expect_text_style(const StringElement& element, const TextStyle& style, CalledAt at) {
    const ::testing::ScopedTrace trace(at.file_name(), int(at.line()), "checked here");
    EXPECT_EQ(element.text, nullptr);
    EXPECT_EQ(element.box_width, style.box_width);
    EXPECT_EQ(element.box_height, style.box_height);
    EXPECT_EQ(element.text_colour, style.text_colour);
    EXPECT_EQ(element.background_colour, style.background_colour);
    EXPECT_EQ(element.highlight_colour, style.highlight_colour);
    std::string padded_face(style.font_face);
    // Pads the expected name to the field's full size so that the comparison covers the bytes
    // after the terminator too. A plain C string comparison would stop there and miss leftovers.
    padded_face.resize(sizeof element.font_face, '\0');
    EXPECT_EQ(std::string(element.font_face, sizeof element.font_face), padded_face);
    EXPECT_EQ(element.font_weight, style.font_weight);
    EXPECT_EQ(element.character_set, style.character_set);
    EXPECT_EQ(element.text_format, style.text_format);
    EXPECT_EQ(element.character_count, style.character_count);
}

void expect_knob_axes(const MovingImageElement& knob, CalledAt at) {
    const ::testing::ScopedTrace trace(at.file_name(), int(at.line()), "checked here");
    EXPECT_EQ(knob.x.source.id, 1);
    EXPECT_NE(knob.x.callback, nullptr);
    EXPECT_EQ(knob.x.minimum, 0.0);
    EXPECT_EQ(knob.x.maximum, 11.0);
    EXPECT_EQ(knob.y.source.id, 0);
    // ASSERT here, unlike the x callback above, because this callback is called below.
    ASSERT_NE(knob.y.callback, nullptr);
    EXPECT_EQ(knob.y.minimum, 0.0);
    EXPECT_EQ(knob.y.maximum, 0.0);
    ModuleVar unused = {};
    EXPECT_EQ(knob.y.callback(&unused), 1.0);
}

void expect_mouse_list(const MouseRect* list, std::span<const MouseRow> rows, CalledAt at) {
    const ::testing::ScopedTrace trace(at.file_name(), int(at.line()), "checked here");
    ASSERT_NE(list, nullptr);
    // The length comes from `rows`, not from a search for the end of the list, so the rows have to
    // include the end-of-parent and end-of-list records for these to be checked.
    for (size_t i = 0; i < rows.size(); ++i) {
        const MouseRect& r = list[i];
        const MouseRow& e = rows[i];
        SCOPED_TRACE(::testing::Message() << "mouse record " << i);
        EXPECT_EQ(r.kind, e.kind);
        EXPECT_EQ(r.x, e.x);
        EXPECT_EQ(r.y, e.y);
        EXPECT_EQ(r.width, e.width);
        EXPECT_EQ(r.height, e.height);
        EXPECT_EQ(r.cursor, e.cursor);
        EXPECT_EQ(r.help_id, e.help_id);
        EXPECT_EQ(r.flags, e.flags);
        EXPECT_EQ(r.event_id, 0);
        // Compares two truths, so it fails both for a child without a handler and for another kind
        // of record that has one.
        EXPECT_EQ(r.handler != nullptr, e.kind == kMouseChild);
        EXPECT_EQ(r.extra_data, 0u);
    }
}

} // namespace gauge_test
