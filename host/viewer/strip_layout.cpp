#include "viewer/strip_layout.h"

#include <algorithm>
#include <vector>

namespace viewer {
namespace {

constexpr const char* kCut = "...";
constexpr int32_t kMinimumPanelShare = 3; // the panel at a third of its size at least
constexpr int32_t kMinimumWindowWidth = 200;

} // namespace

StripLayout strip_layout(platform::WindowSize window, bool shown) {
    if (!shown) return {};
    StripLayout layout;
    layout.line_height = std::clamp(std::min(window.height / 30, window.width / 40), kStripMinLineHeight,
                                    kStripMaxLineHeight);
    layout.lines = std::clamp((window.height / 3 - kStripPadding) / layout.line_height, 2, kStripMaxLines);
    layout.height = layout.lines * layout.line_height + kStripPadding;
    return layout;
}

platform::WindowSize minimum_window(core::Size panel) {
    platform::WindowSize window{std::max(kMinimumWindowWidth, panel.width / kMinimumPanelShare),
                                panel.height / kMinimumPanelShare + 2 * kStripMinLineHeight + kStripPadding};
    // A taller window may give the strip a line more: grow until the panel's share stays.
    while (window.height - strip_layout(window, true).height < panel.height / kMinimumPanelShare) ++window.height;
    return window;
}

std::string fit_to_width(const std::string& text, int32_t width,
                         const std::function<int32_t(std::string_view)>& width_of) {
    if (width_of(text) <= width) return text;
    auto cut_at = [&](size_t n) { return text.substr(0, n) + kCut; };
    // The longest of `cuts` (ascending) that fits, found by halving: widths grow with the cut.
    auto longest = [&](const std::vector<size_t>& cuts) -> std::string {
        size_t low = 0, high = cuts.size();
        while (low < high) {
            size_t mid = (low + high) / 2;
            if (width_of(cut_at(cuts[mid])) <= width) low = mid + 1;
            else high = mid;
        }
        return low == 0 ? std::string() : cut_at(cuts[low - 1]);
    };
    std::vector<size_t> after_words, within_first;
    for (size_t i = 1; i < text.size(); ++i) {
        if (text[i] == ' ' && text[i - 1] != ' ') after_words.push_back(i);
        if (after_words.empty() && text[i] != ' ') within_first.push_back(i);
    }
    std::string fitted = longest(after_words);
    if (fitted.empty()) fitted = longest(within_first);
    return fitted.empty() ? kCut : fitted;
}

} // namespace viewer
