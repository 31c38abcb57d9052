/*
 * Reduces an element's failure records to one effect, whatever their order: blank returns at once,
 * while freeze is only remembered, since a later record may still blank.
 */
#include "render/failure_effect.h"

namespace render {

FailureEffect failure_effect(std::span<const FailureRecord> records, const core::ActiveFailures& active) {
    FailureEffect effect = FailureEffect::none;
    for (const FailureRecord& record : records) {
        if (!active.is_active(record.key)) continue;
        if (record.action == kFailureActionBlank) return FailureEffect::blank;
        if (record.action == kFailureActionFreeze) effect = FailureEffect::freeze;
    }
    return effect;
}

} // namespace render
