// What the simulated failures do to an element's drawing. The host's failure
// keys: 1 the panel's electrical supply, 2 the instrument itself. Each key is
// switched on and off by itself (core::ActiveFailures). While a key in an
// element's failure list is active, that record's action applies:
//   action 3, blank:  the element is not drawn; what lies under it shows.
//   action 0, freeze: the element keeps showing what it showed when the
//                     failure came on (image, position, strip offset, text),
//                     whatever its variables do meanwhile.
// Blank wins over freeze. Other actions change nothing.
#pragma once

#include <cstdint>
#include <span>

#include "core/active_failures.h"
#include "failure_record.h"

namespace render {

enum class FailureEffect { none, freeze, blank };

constexpr int32_t kFailureActionFreeze = 0;
constexpr int32_t kFailureActionBlank = 3;

FailureEffect failure_effect(std::span<const FailureRecord> records, const core::ActiveFailures& active);

} // namespace render
