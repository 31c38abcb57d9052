// What the host keeps for each element of an installed gauge: its decoded
// bitmaps, its text buffer and the values the last update left. Render, the
// viewer and the scenario runner read elements only through this record.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/bitmap.h"
#include "core/display_size.h"
#include "elements.h"
#include "text.h"

namespace core {

// A text buffer of the framework's kTextBufferSize bytes that ends where a
// page no code may touch begins: a string callback that writes past its end
// faults at once, inside its own code, and the fault names the buffer.
class TextBuffer {
public:
    static constexpr size_t kSize = kTextBufferSize;

    // Zeroed. Throws std::bad_alloc when the system gives no more pages.
    TextBuffer();
    ~TextBuffer();
    TextBuffer(const TextBuffer&) = delete;
    TextBuffer& operator=(const TextBuffer&) = delete;

    char* data() { return data_; }
    const char* data() const { return data_; }
    // Whether a bad access at `address` was a write past the buffer's end.
    bool overrun_at(uintptr_t address) const;

private:
    char* data_;
};

struct PlacedElement {
    int index = 0; // 0 the root, then 1-based position in the root's next list
    ElementKind kind = kStaticImage;
    ElementHeader* element = nullptr; // the module's record

    // Bitmaps in bitmap pixels. Static image, slider: images[0]. Icon: image k
    // is resource id + 3k. Moving image: images[0] the strip, mask its window.
    std::vector<Bitmap> images;
    Bitmap mask;

    // Values after the last update (zero before the first).
    // v of each axis (slider, moving image) or of the icon (value_x): the
    // VarCallback's result where there is one, else the source variable's value.
    double value_x = 0;
    double value_y = 0;
    int32_t icon_image = 0;  // icon: image number after holding to 0 .. count - 1
    double offset_x = 0;     // moving image: strip offsets in bitmap pixels
    double offset_y = 0;
    double slider_x = 0;     // slider: position in background pixels
    double slider_y = 0;
    double string_value = 0; // string: the value handed to the string callback
    double returned = 0;     // string: what the string callback returned

    std::unique_ptr<TextBuffer> text; // string elements only

    // Placed or sized beyond kMaxArtCoordinate: updated like any other, never drawn.
    bool left_out = false;

    // The element's failure records up to (not including) the terminator.
    std::span<const FailureRecord> failures;

    int32_t resource_id() const { return element->resource_id; }
    // Resource id of the image shown now (an icon's image id + 3k).
    int32_t shown_resource_id() const;
    const char* text_data() const { return text ? text->data() : nullptr; }
    // The text as the painter reads it: up to the first NUL, at most the
    // buffer's length (a callback may fill it with no NUL). Empty without a buffer.
    std::string_view text_shown() const;

    template <class T>
    T& as() const { return *reinterpret_cast<T*>(element); }
};

// Whether an element can be drawn: its position and, for a text, its box lie
// within kMaxArtCoordinate of the gauge's corner, so the drawing's arithmetic
// stays within int32. Checked at install and again wherever the record is
// used, since a module may change its records at any time.
inline bool within_art_reach(const ElementHeader& element) {
    if (!within_art_reach(element.x) || !within_art_reach(element.y)) return false;
    if (element.kind != kString) return true;
    const auto& string = reinterpret_cast<const StringElement&>(element);
    return within_art_reach(string.box_width) && within_art_reach(string.box_height);
}
// What lies beyond that reach, "position (X, Y)" or "text box W x H"; empty
// for an element within it.
std::string beyond_reach(const ElementHeader& element);

} // namespace core
