#include "core/placed_element.h"

#include <cstring>
#include <new>
#include <vector>

#include "platform/guarded_pages.h"

namespace core {

namespace {

// The pages of every text buffer, one page and the inaccessible page after it
// for each, mapped a few at a time and kept for the process: installs and
// kills come and go, the pages stay.
class TextPages {
public:
    char* take() {
        if (free_.empty()) {
            char* pages = platform::map_guarded_pages(kPairsAtOnce);
            if (pages == nullptr) throw std::bad_alloc();
            for (size_t i = kPairsAtOnce; i-- > 0;) free_.push_back(pages + 2 * i * platform::page_size());
        }
        char* page = free_.back();
        free_.pop_back();
        return page;
    }
    void give_back(char* page) { free_.push_back(page); }

private:
    static constexpr size_t kPairsAtOnce = 16;
    std::vector<char*> free_;
};

// Never destroyed: a buffer may outlive the statics at exit.
TextPages& text_pages() {
    static TextPages* pages = new TextPages;
    return *pages;
}

} // namespace

TextBuffer::TextBuffer() : data_(text_pages().take() + platform::page_size() - kSize) {
    std::memset(data_, 0, kSize);
}

TextBuffer::~TextBuffer() { text_pages().give_back(data_ + kSize - platform::page_size()); }

bool TextBuffer::overrun_at(uintptr_t address) const {
    auto end = reinterpret_cast<uintptr_t>(data_) + kSize;
    return address >= end && address - end < platform::page_size();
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
