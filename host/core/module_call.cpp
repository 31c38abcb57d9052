/*
 * Puts the host's floating-point settings back after a module call and reports what the module
 * left changed, or nothing if it handed back what it was given.
 */
#include "core/module_call.h"

namespace core::module_code {

std::optional<FpuHandBack> hand_back(const platform::FpuState& left) {
    const X87Words& words = x87_words;
    FpuHandBack back;
    back.host = host_fpu_settings();
    back.left = left;
    platform::FpuState given = back.host;
    // With a word set, the module is judged against that word, not the host's; the host's is
    // restored either way.
    if (words.set) given.x87_control = words.module_code;
    if (left != given) {
        back.x87_word_changed = words.set && left.x87_control != words.module_code;
        back.settings_changed =
            left.sse_control != given.sse_control || (!words.set && left.x87_control != given.x87_control);
    }
    platform::set_fpu_state(back.host, false);
    if (!back.x87_word_changed && !back.settings_changed) return std::nullopt;
    return back;
}

} // namespace core::module_code
