// The one way the host runs module code: lifecycle routines, mouse handlers,
// element callbacks, module init and deinit all pass through call_into_module.
//
// A host of the era may call modules with any x87 control word (24-bit
// precision under a 3-D driver, another rounding mode); `panelhost run --x87`
// and `soak --x87` play such a host. Once a word is set, module code runs with
// it and the host's own code (including the services module code calls, see
// HostCode) with the word the host had; a module must hand back the word it
// was given.
#pragma once

#include <cstdint>

namespace panel {

// From now on module code runs with the x87 control word `module_code` and
// host code with `host_code` (see x87_setting.h).
void set_x87_control_words(uint16_t module_code, uint16_t host_code);

namespace module_code {
struct Entry {
    bool sets_word = false;
    uint16_t host_word = 0;
};
Entry enter();
// Puts the host's word back; false if module code left another word than it was given.
bool leave(Entry entry);
} // namespace module_code

// Runs `call`, module code; false if it handed back another x87 control word
// than it was given (the host's own is back either way).
template <class Call>
[[nodiscard]] bool call_into_module(Call&& call) {
    module_code::Entry entry = module_code::enter();
    call();
    return module_code::leave(entry);
}

// While it lives, host code that module code called (a host service) runs
// with the host's own x87 control word; the module's comes back after.
class HostCode {
public:
    HostCode();
    ~HostCode();
    HostCode(const HostCode&) = delete;
    HostCode& operator=(const HostCode&) = delete;

private:
    bool sets_word_ = false;
    uint16_t module_word_ = 0;
};

// What a failure of the x87 hand-back says.
constexpr const char* kX87WordChanged = "module code handed back another x87 control word than it was given";

} // namespace panel
