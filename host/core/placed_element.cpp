#include "core/placed_element.h"

#include <cstring>

namespace core {

TextBuffer::TextBuffer() : storage_(new char[kSize + kGuardSize]) {
    std::memset(storage_.get(), 0, kSize);
    std::memset(storage_.get() + kSize, kGuardByte, kGuardSize);
}

bool TextBuffer::guard_intact() const {
    for (size_t i = kSize; i < kSize + kGuardSize; ++i)
        if (static_cast<unsigned char>(storage_[i]) != kGuardByte) return false;
    return true;
}

std::string_view PlacedElement::text_shown() const {
    if (!text) return {};
    return {text->data(), strnlen(text->data(), TextBuffer::kSize)};
}

int32_t PlacedElement::shown_resource_id() const {
    return kind == kIcon ? icon_resource(resource_id(), icon_image) : resource_id();
}

std::string beyond_reach(const ElementHeader& element) {
    if (!within_art_reach(element.x) || !within_art_reach(element.y))
        return "position (" + std::to_string(element.x) + ", " + std::to_string(element.y) + ")";
    if (within_art_reach(element)) return {};
    const auto& string = reinterpret_cast<const StringElement&>(element);
    return "text box " + std::to_string(string.box_width) + " x " + std::to_string(string.box_height);
}

} // namespace core
