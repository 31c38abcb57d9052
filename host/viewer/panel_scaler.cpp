#include "viewer/panel_scaler.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace viewer {
namespace {

// Taps of `count` window pixels over `source` panel pixels at `scale`.
void fill_taps(auto& taps, int32_t count, int32_t source, double scale, bool nearest) {
    taps.resize(static_cast<size_t>(std::max(count, 0)));
    for (int32_t i = 0; i < count; ++i) {
        if (nearest) {
            taps[static_cast<size_t>(i)] = {std::min(static_cast<int32_t>(i / scale), source - 1), 0};
            continue;
        }
        // The window pixel's centre, in panel pixels from the first one's centre.
        double at = std::clamp((i + 0.5) / scale - 0.5, 0.0, static_cast<double>(source - 1));
        auto index = static_cast<int32_t>(at);
        auto weight = static_cast<uint32_t>(std::lround((at - index) * 256));
        if (index == source - 1) weight = 0;
        taps[static_cast<size_t>(i)] = {index, weight};
    }
}

// Both 8-bit channel pairs of two pixels mixed, `weight` (0..256) of the second.
uint32_t mix(uint32_t a, uint32_t b, uint32_t weight) {
    uint32_t keep = 256 - weight;
    uint32_t red_blue = ((a & 0x00FF00FFu) * keep + (b & 0x00FF00FFu) * weight) >> 8;
    uint32_t alpha_green = (((a >> 8) & 0x00FF00FFu) * keep + ((b >> 8) & 0x00FF00FFu) * weight) >> 8;
    return (red_blue & 0x00FF00FFu) | (alpha_green & 0x00FF00FFu) << 8;
}

// The window pixels, from the fit's edge, whose taps read a panel pixel in
// [from, to): the taps only grow, and so does the last pixel each one reads.
std::pair<int32_t, int32_t> reached(const auto& taps, int32_t from, int32_t to) {
    auto first = std::partition_point(taps.begin(), taps.end(),
                                      [&](const auto& tap) { return tap.index + (tap.weight > 0 ? 1 : 0) < from; });
    auto end = std::partition_point(first, taps.end(), [&](const auto& tap) { return tap.index < to; });
    return {static_cast<int32_t>(first - taps.begin()), static_cast<int32_t>(end - taps.begin())};
}

} // namespace

render::PixelBox PanelScaler::reach(core::Size panel, const ViewFit& fit, const render::PixelBox& changed) {
    if (fit.width <= 0 || fit.height <= 0) return {};
    prepare(panel, fit);
    render::PixelBox part = render::intersect(changed, {0, 0, panel.width, panel.height});
    if (part.empty()) return {};
    auto [left, right] = reached(columns_, part.x, part.x + part.width);
    auto [top, bottom] = reached(rows_, part.y, part.y + part.height);
    return {fit.x + left, fit.y + top, right - left, bottom - top};
}

void PanelScaler::prepare(core::Size panel, const ViewFit& fit) {
    if (panel == panel_ && fit.scale == fit_.scale && fit.width == fit_.width && fit.height == fit_.height &&
        !columns_.empty())
        return;
    panel_ = panel;
    fit_ = fit;
    nearest_ = fit.scale == std::floor(fit.scale);
    fill_taps(columns_, fit.width, panel.width, fit.scale, nearest_);
    fill_taps(rows_, fit.height, panel.height, fit.scale, nearest_);
}

void PanelScaler::draw(const render::Canvas& panel, const ViewFit& fit, const render::PixelTarget& target,
                       const render::PixelBox& area) {
    if (fit.width <= 0 || fit.height <= 0) return;
    prepare(panel.size(), fit);
    render::PixelBox part = render::intersect(area, {fit.x, fit.y, fit.width, fit.height});
    part = render::intersect(part, target.clip());
    if (part.empty()) return;
    const Tap* columns = columns_.data() + (part.x - fit.x);
    const uint32_t* last = nullptr; // at a whole scale, the window row drawn before this one
    for (int32_t y = part.y; y < part.y + part.height; ++y) {
        const Tap& row = rows_[static_cast<size_t>(y - fit.y)];
        const uint32_t* above = panel.row(row.index);
        uint32_t* out = &target.at(part.x, y);
        if (nearest_) {
            // At a whole scale a panel row shows in several window rows:
            // those after the first are copies of the row above.
            if (last != nullptr && row.index == rows_[static_cast<size_t>(y - 1 - fit.y)].index)
                std::copy_n(last, part.width, out);
            else if (fit.scale == 1) // at 1:1 the columns are one run of the panel's
                std::copy_n(above + columns[0].index, part.width, out);
            else
                for (int32_t i = 0; i < part.width; ++i) out[i] = above[columns[i].index];
            last = out;
            continue;
        }
        const uint32_t* below = panel.row(std::min(row.index + 1, panel.size().height - 1));
        for (int32_t i = 0; i < part.width; ++i) {
            const Tap& column = columns[i];
            int32_t next = std::min(column.index + 1, panel.size().width - 1);
            out[i] = mix(mix(above[column.index], above[next], column.weight),
                         mix(below[column.index], below[next], column.weight), row.weight);
        }
    }
}

} // namespace viewer
