/*
 * Settles the size a gauge is shown at and converts coordinates between two pixel scales. The
 * conversions multiply in 64 bits, divide, correct the quotient by one where needed and clamp it
 * to int32. No state is kept between calls.
 */
#include "core/display_size.h"

#include <algorithm>
#include <string>

#include "core/host_error.h"

namespace core {
namespace {

int32_t within_int32(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

} // namespace

Size resolve_display_size(RequestedSize requested, Size bitmap) {
    if (requested.width <= 0) return bitmap;
    if (requested.height > 0) return {requested.width, requested.height};
    // Without a background width there are no proportions to keep and nothing to divide by.
    if (bitmap.width <= 0) return {requested.width, 0};
    int64_t height = int64_t{bitmap.height} * requested.width / bitmap.width;
    if (height > kMaxDisplaySide)
        throw HostError("display size " + std::to_string(requested.width) + " x " + std::to_string(height) +
                        " (the height kept in the background's proportions) is larger than " +
                        std::to_string(kMaxDisplaySide) + " pixels a side");
    return {requested.width, static_cast<int32_t>(height)};
}

int32_t scale_coordinate(int32_t value, int32_t to, int32_t from) {
    int64_t product = int64_t{value} * to;
    int64_t quotient = product / from;
    // Division truncates toward zero: -7 / 2 gives -3, stepped down to -4.
    if (product % from != 0 && (product < 0) != (from < 0)) --quotient;
    return within_int32(quotient);
}

int32_t scale_edge(int32_t value, int32_t to, int32_t from) {
    int64_t product = int64_t{value} * to;
    int64_t quotient = product / from;
    // Here 7 / 2 gives 3, stepped up to 4, while -3 for -7 / 2 is already the ceiling.
    if (product % from != 0 && (product < 0) == (from < 0)) ++quotient;
    return within_int32(quotient);
}

} // namespace core
