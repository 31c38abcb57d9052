#include "core/module_call.h"

#include <optional>

#include "platform/x87_control.h"

namespace panel {
namespace {

struct X87Words {
    uint16_t module_code, host_code;
};
// The host makes every call on one thread: one setting for the process.
std::optional<X87Words> x87_words;

} // namespace

void set_x87_control_words(uint16_t module_code, uint16_t host_code) { x87_words = X87Words{module_code, host_code}; }

namespace module_code {

Entry enter() {
    if (!x87_words) return {};
    return {true, platform::exchange_x87_control_word(x87_words->module_code)};
}

bool leave(Entry entry) {
    if (!entry.sets_word) return true;
    return platform::exchange_x87_control_word(entry.host_word) == x87_words->module_code;
}

} // namespace module_code

HostCode::HostCode() {
    if (!x87_words) return;
    sets_word_ = true;
    module_word_ = platform::exchange_x87_control_word(x87_words->host_code);
}

HostCode::~HostCode() {
    if (sets_word_) platform::exchange_x87_control_word(module_word_);
}

} // namespace panel
