// What the gauges' record tests share: a gauge's module added to a panel but
// not installed, so every host-owned field is still as the module left it; its
// root and elements by position; and the checks of the record shapes that every
// gauge declares alike.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <span>

#include "core/panel.h"

namespace gauge_test {

// Each check below reports its failures with the line of the test that called it.
// std::source_location's shape, built on the compilers' builtins: clang 14 (the
// asan build) has no std::source_location with this standard library.
struct CalledAt {
    static constexpr CalledAt current(const char* file = __builtin_FILE(), unsigned line = __builtin_LINE()) {
        return {file, line};
    }
    constexpr const char* file_name() const { return file; }
    constexpr unsigned line() const { return number; }

    const char* file;
    unsigned number;
};

class GaugeRecords : public ::testing::Test {
protected:
    explicit GaugeRecords(const char* module_path) : module_path_(module_path) {}
    void SetUp() override { gauge_ = &panel_.add(module_path_); }

    const GaugeHeader& header() const { return gauge_->header(); }
    // The static image whose next list holds every other element.
    StaticImageElement& root() const { return *reinterpret_cast<StaticImageElement*>(*header().element_list); }
    // Element n of the root's next list, 1-based as the gauge's element table counts.
    template <class T = ElementHeader>
    T& element(int n) const {
        return *reinterpret_cast<T*>(root().header.next_list[n - 1]);
    }

    core::Panel panel_;
    core::Gauge* gauge_ = nullptr;

private:
    const char* module_path_;
};

// Version 0x262, the gauge's name and default size, every reserved word zero.
void expect_gauge_header(const GaugeHeader& header, const char* name, int32_t default_size_mm,
                         CalledAt at = CalledAt::current());

// The root: a static image at (0, 0) of `gauge`, with no failure list, no
// loaded image yet, and a next list of `children` elements ended by null.
void expect_root(const StaticImageElement& root, const GaugeHeader& gauge, int32_t resource_id, uint32_t image_flags,
                 int children, CalledAt at = CalledAt::current());

// A child of the root: its kind, bitmap, position and image flags, belonging to
// `gauge`, with no next list of its own and its other header words zero.
void expect_element_header(const ElementHeader& element, const GaugeHeader& gauge, int32_t kind, int32_t resource_id,
                           int32_t x, int32_t y, uint32_t image_flags, CalledAt at = CalledAt::current());

// A failure list: these (key, action) records in order, each with its reserved
// word zero, then the end record.
void expect_failure_list(const FailureRecord* list, std::initializer_list<FailureRecord> records,
                         CalledAt at = CalledAt::current());

// How a string element draws its text.
struct TextStyle {
    int32_t box_width, box_height;
    uint32_t text_colour, background_colour, highlight_colour;
    const char* font_face;
    int32_t font_weight, character_set;
    uint32_t text_format;
    int32_t character_count;
};

// The element's box, colours, font and format as `style` gives them, its face
// name padded with zeros to the field's end, and no text buffer yet.
void expect_text_style(const StringElement& element, const TextStyle& style, CalledAt at = CalledAt::current());

// A knob image: the x axis shows frames 0 to 11 through its callback on the
// placeholder variable 1; the y axis has no variable and the range 0 to 0, so
// it never moves, and its callback returns 1.0.
void expect_knob_axes(const MovingImageElement& knob, CalledAt at = CalledAt::current());

// One record of a mouse-area list as the gauge's table gives it.
struct MouseRow {
    int32_t kind, x, y, width, height, cursor, help_id;
    uint32_t flags;
};

constexpr MouseRow parent(int32_t x, int32_t y, int32_t width, int32_t height, int32_t help_id) {
    return {kMouseParent, x, y, width, height, -1, help_id, 0};
}
constexpr MouseRow child(int32_t x, int32_t y, int32_t width, int32_t height, int32_t cursor, uint32_t flags) {
    return {kMouseChild, x, y, width, height, cursor, 0, flags};
}
constexpr MouseRow end_of_parent = {kMouseEndOfParent, 0, 0, 0, 0, -1, 0, 0};
constexpr MouseRow end_of_list = {kMouseEndOfList, 0, 0, 0, 0, -1, 0, 0};

// The list record by record against `rows`: every field as the row gives it, no
// event id or extra data, and a handler on exactly the children.
void expect_mouse_list(const MouseRect* list, std::span<const MouseRow> rows, CalledAt at = CalledAt::current());

// A byte copy of a record, padding included, to compare with memcmp.
template <class T>
T copy_of(const T& record) {
    T copy;
    std::memcpy(static_cast<void*>(&copy), &record, sizeof copy);
    return copy;
}

} // namespace gauge_test
