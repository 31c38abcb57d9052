/*
 * Holds a constant table with a row for each element kind and searches it by kind number.
 * find_element_kind returns null when no row matches, so a number read from a module can be
 * tested; element_kind builds on it and throws instead, for callers that already hold a valid
 * kind.
 */
#include "core/element_kind.h"

#include <stdexcept>

namespace core {
namespace {

// The string's sources form one array, so the later offsets are one and two ModuleVar sizes
// further on.
constexpr size_t kStringSource = offsetof(StringElement, sources);

const ElementKindInfo kinds[] = {
    {kStaticImage, "static image", "static", ElementValues::none, ElementImages::one, 0, {}},
    {kString, "string", "string", ElementValues::one, ElementImages::none, 3,
     {kStringSource, kStringSource + sizeof(ModuleVar), kStringSource + 2 * sizeof(ModuleVar)}},
    {kSlider, "slider", "slider", ElementValues::x_and_y, ElementImages::one, 2,
     {offsetof(SliderElement, x.source), offsetof(SliderElement, y.source)}},
    {kIcon, "icon", "icon", ElementValues::one, ElementImages::icon_set, 1, {offsetof(IconElement, source)}},
    {kMovingImage, "moving image", "moving", ElementValues::x_and_y, ElementImages::strip_and_mask, 2,
     {offsetof(MovingImageElement, x.source), offsetof(MovingImageElement, y.source)}},
};

} // namespace

const ElementKindInfo* find_element_kind(int32_t kind) {
    for (const ElementKindInfo& info : kinds)
        if (info.kind == kind) return &info;
    return nullptr;
}

const ElementKindInfo& element_kind(ElementKind kind) {
    const ElementKindInfo* info = find_element_kind(kind);
    if (info == nullptr) throw std::logic_error("element kind " + std::to_string(kind) + " has no row");
    return *info;
}

} // namespace core
