// The one way the host runs module code: lifecycle routines, mouse handlers,
// element callbacks, module init and deinit all pass through call_into_module.
//
// A host of the era may call modules with any x87 control word (24-bit
// precision under a 3-D driver, another rounding mode); `panelhost run --x87`
// and `soak --x87` play such a host. Once a word is set, module code runs with
// it and the host's own code (including the services module code calls, see
// HostCode) with the word the host had; a module must hand back the word it
// was given. With no word set, which is every native run, each of these is
// one test of a flag.
#pragma once

#include <cstdint>

#include "platform/x87_control.h"

namespace core {

namespace module_code {
struct X87Words {
    bool set = false;
    uint16_t module_code = 0, host_code = 0;
};
// The host makes every call on one thread: one setting for the process.
inline X87Words x87_words;
} // namespace module_code

// From now on module code runs with the x87 control word `module_code` and
// host code with `host_code` (see x87_setting.h).
inline void set_x87_control_words(uint16_t module_code, uint16_t host_code) {
    module_code::x87_words = {true, module_code, host_code};
}

// Runs `call`, module code; false if it handed back another x87 control word
// than it was given (the host's own is back either way).
template <class Call>
[[nodiscard]] bool call_into_module(Call&& call) {
    const module_code::X87Words& words = module_code::x87_words;
    if (!words.set) {
        call();
        return true;
    }
    uint16_t host_word = platform::exchange_x87_control_word(words.module_code);
    call();
    return platform::exchange_x87_control_word(host_word) == words.module_code;
}

// While it lives, host code that module code called (a host service) runs
// with the host's own x87 control word; the module's comes back after.
class HostCode {
public:
    HostCode() {
        const module_code::X87Words& words = module_code::x87_words;
        if (words.set) module_word_ = platform::exchange_x87_control_word(words.host_code);
    }
    ~HostCode() {
        if (module_code::x87_words.set) platform::exchange_x87_control_word(module_word_);
    }
    HostCode(const HostCode&) = delete;
    HostCode& operator=(const HostCode&) = delete;

private:
    uint16_t module_word_ = 0;
};

// What a failure of the x87 hand-back says.
constexpr const char* kX87WordChanged = "module code handed back another x87 control word than it was given";

} // namespace core
