#include "core/display_size.h"

namespace panel {

Size resolve_display_size(RequestedSize requested, Size bitmap) {
    if (requested.width <= 0) return bitmap;
    if (requested.height > 0) return {requested.width, requested.height};
    if (bitmap.width <= 0) return {requested.width, 0};
    return {requested.width, static_cast<int32_t>(int64_t{bitmap.height} * requested.width / bitmap.width)};
}

int32_t scale_coordinate(int32_t value, int32_t to, int32_t from) {
    int64_t product = int64_t{value} * to;
    int64_t quotient = product / from;
    if (product % from != 0 && (product < 0) != (from < 0)) --quotient;
    return static_cast<int32_t>(quotient);
}

} // namespace panel
