// What the host knows of each element kind, in one table: its names, the
// variables its record names as sources, the values it moves by and the
// images it carries. A new kind is a row here and a case in each switch over
// ElementKind (they have no default, so the compiler names every one).
#pragma once

#include <cstddef>
#include <cstdint>

#include "elements.h"

namespace core {

// The values an update leaves on the element, as scenarios name them.
enum class ElementValues {
    none,    // static image
    one,     // string (its first source variable), icon
    x_and_y, // slider, moving image: one per axis
};

// The bitmaps an element shows, by resource id.
enum class ElementImages {
    none,           // string: it draws its text
    one,            // static image, slider: the resource id
    icon_set,       // icon: image k is icon_resource(id, k), image count of them
    strip_and_mask, // moving image: the strip at the id, its window at mask_resource(id)
};

struct ElementKindInfo {
    ElementKind kind;
    const char* name; // in messages and inspect: "static image", "moving image"
    const char* word; // one word, where a line's fields are counted (the state dump): "static", "moving"
    ElementValues values;
    ElementImages images;
    int source_count;            // variables the record names (a source with id 0 names none)
    size_t source_offsets[3];    // where each source's ModuleVar lies in the record
};

// The row of a kind a module may declare; null for a number that is no kind.
const ElementKindInfo* find_element_kind(int32_t kind);
const ElementKindInfo& element_kind(ElementKind kind);

// Calls f(const ModuleVar&) for each source variable the element's record
// names (id 0 included), in record order.
template <class F>
void for_each_source(const ElementHeader& element, F&& f) {
    const ElementKindInfo& info = element_kind(static_cast<ElementKind>(element.kind));
    const auto* record = reinterpret_cast<const unsigned char*>(&element);
    for (int k = 0; k < info.source_count; ++k)
        f(*reinterpret_cast<const ModuleVar*>(record + info.source_offsets[k]));
}

} // namespace core
