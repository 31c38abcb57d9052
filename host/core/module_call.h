// The one way the host runs module code: the loader's start-up code, module
// init and deinit, lifecycle routines, mouse handlers and element callbacks
// all pass through call_into_module, inside a guard (guarded()) that may hold
// several of them: a gauge's update cycle runs its three routines, and the
// element callbacks they lead to, under one guard.
//
// The floating-point settings are the host's own: whatever module code leaves
// in the SSE control register or the x87 control word is put back after
// every call, and the call tells what it found changed, so that the module is
// named for it and no other gauge meets the changed settings.
//
// A host of the era may call modules with any x87 control word (24-bit
// precision under a 3-D driver, another rounding mode); `panelhost run --x87`
// and `soak --x87` play such a host. Once a word is set, module code runs with
// it and the host's own code (including the services module code calls, see
// HostCode) with the word the host had; a module must hand back the word it
// was given.
#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <type_traits>

#include "platform/fault_guard.h"
#include "platform/fpu_state.h"
#include "platform/x87_control.h"

namespace core {

namespace module_code {
struct X87Words {
    bool set = false;
    uint16_t module_code = 0, host_code = 0;
};
// The host makes every call on one thread: one setting for the process.
inline X87Words x87_words;

// While it lives, the thread runs module code (true) or host code (false).
class Running {
public:
    explicit Running(bool module) : outer_(platform::module_code_running.load(std::memory_order_relaxed)) {
        platform::module_code_running.store(module, std::memory_order_relaxed);
    }
    ~Running() { platform::module_code_running.store(outer_, std::memory_order_relaxed); }
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;

private:
    bool outer_;
};
} // namespace module_code

// From now on module code runs with the x87 control word `module_code` and
// host code with `host_code` (see x87_setting.h).
inline void set_x87_control_words(uint16_t module_code, uint16_t host_code) {
    module_code::x87_words = {true, module_code, host_code};
}

// What module code left changed of the floating-point settings, already put
// right (a call that changed nothing gives none).
struct FpuHandBack {
    // Under a set x87 word: the module handed back another word than it was given.
    bool x87_word_changed = false;
    // Settings the module changed and left so (the x87 word only where none is set).
    bool settings_changed = false;
    platform::FpuState host, left;
};

// The host's floating-point settings: those in force at its first call into
// module code (its own code never changes them after), read once, so that a
// call costs one read of the settings, after it.
inline const platform::FpuState& host_fpu_settings() {
    static const platform::FpuState settings = platform::fpu_state();
    return settings;
}

namespace module_code {
// After a call that left `left` where the host's settings were not simply
// kept (a set x87 word, or settings changed): the host's put back, and what
// changed told. Out of the way of the usual call.
std::optional<FpuHandBack> hand_back(const platform::FpuState& left);
} // namespace module_code

// Runs `call`, module code, with the host's floating-point settings put back
// after it. Inside a guard (guarded): a fault leaves the guard, which puts
// the settings right itself.
template <class Call>
[[nodiscard]] std::optional<FpuHandBack> call_into_module(Call&& call) {
    const platform::FpuState& host = host_fpu_settings(); // read before the first call changes them
    const module_code::X87Words& words = module_code::x87_words;
    if (words.set) platform::exchange_x87_control_word(words.module_code);
    {
        module_code::Running running(true);
        call();
    }
    platform::FpuState left = platform::fpu_state();
    if (!words.set && left == host) [[likely]]
        return std::nullopt;
    return module_code::hand_back(left);
}

// Runs `body`, host code that calls into module code through
// call_into_module, inside the fault guard: true if it returned, else false
// with `fault` set. After a fault the thread is back in host code with the
// host's floating-point settings, whatever the abandoned code left.
template <class Body>
[[nodiscard]] bool guarded(Body&& body, platform::Fault& fault) {
    using Run = std::remove_reference_t<Body>;
    void* context = const_cast<void*>(static_cast<const void*>(&body));
    const bool outer = platform::module_code_running.load(std::memory_order_relaxed);
    if (platform::run_catching_faults([](void* c) { (*static_cast<Run*>(c))(); }, context, fault)) return true;
    platform::module_code_running.store(outer, std::memory_order_relaxed);
    platform::set_fpu_state(host_fpu_settings(), true);
    return false;
}

// While it lives, host code that module code called (a host service) runs
// with the host's own x87 control word; the module's comes back after. The
// time limit never stops it halfway.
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
    module_code::Running running_{false};
    uint16_t module_word_ = 0;
};

// What a failure of the x87 hand-back says.
constexpr const char* kX87WordChanged = "module code handed back another x87 control word than it was given";

} // namespace core
