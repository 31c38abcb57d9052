/*
 * Turns a setting's name into an x87 control word and puts it in force for module calls. The name
 * is matched against a precision table and then a rounding table, and the bits found replace those
 * fields in the host's current word. A refusal comes back as a message before anything has been
 * changed.
 */
#include "core/x87_setting.h"

#include "core/module_call.h"
#include "platform/x87_control.h"

namespace core {
namespace {

// Precision control is bits 8-9 of the word, rounding control bits 10-11.
constexpr uint16_t kPrecisionShift = 8, kRoundingShift = 10;
constexpr uint16_t kPrecisionAndRounding = 0x0F00;

struct Named {
    std::string_view name;
    uint16_t bits;
};
constexpr Named precisions[] = {{"single", 0}, {"double", 2}, {"extended", 3}};
constexpr Named roundings[] = {{"", 0}, {"-down", 1}, {"-up", 2}, {"-chop", 3}};

} // namespace

// The rest of the name must match a rounding exactly, the empty one included. With host word
// 0x027F, "single-chop" clears to 0x007F, then 3 << 10 makes it 0x0C7F.
std::optional<uint16_t> x87_control_word_named(std::string_view name, uint16_t host_word) {
    for (const Named& precision : precisions) {
        if (!name.starts_with(precision.name)) continue;
        for (const Named& rounding : roundings)
            if (name.substr(precision.name.size()) == rounding.name)
                return uint16_t((host_word & ~kPrecisionAndRounding) | precision.bits << kPrecisionShift |
                                rounding.bits << kRoundingShift);
    }
    return std::nullopt;
}

std::string use_x87_setting(std::string_view name) {
    if (!platform::modules_compute_on_x87())
        return "--x87 is for modules that compute on the x87 unit (32-bit Windows); these use SSE registers";
    uint16_t host_word = platform::x87_control_word();
    std::optional<uint16_t> module_word = x87_control_word_named(name, host_word);
    if (!module_word) return "--x87 takes " + std::string(kX87SettingNames) + ", not \"" + std::string(name) + "\"";
    set_x87_control_words(*module_word, host_word);
    return "";
}

} // namespace core
