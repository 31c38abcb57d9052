// The panel: every gauge the host runs at once, from one or several modules,
// and the state they share: simulator variables, the key-event log, the
// active failures and the log of host service calls.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/active_failures.h"
#include "core/call_log.h"
#include "core/display_size.h"
#include "core/event_log.h"
#include "core/gauge.h"
#include "core/host_error.h"
#include "core/variable_store.h"

namespace core {

class Panel {
public:
    Panel();
    ~Panel(); // kills every gauge still installed, then unbinds the modules
    Panel(const Panel&) = delete;
    Panel& operator=(const Panel&) = delete;

    // Adds the gauge named `gauge_name` (or the first) of the module at `path`
    // without running any routine. The module is bound once: further gauges
    // of the same path, the same gauge placed again included, share its
    // binding and so its module-level state (knob counters, module variables,
    // the element records themselves). Throws HostError("PATH: reason").
    Gauge& add(const std::string& path, RequestedSize size = {}, std::string_view gauge_name = {});

    // How a module file is bound: Module(path) unless set. The viewer binds
    // private copies, so that a build can replace the files it watches.
    using Binder = std::function<std::shared_ptr<Module>(const std::string& path)>;
    void set_binder(Binder binder) { binder_ = std::move(binder); }

    // add, then install and initialize: the gauge is ready for its first update.
    Gauge& load(const std::string& path, RequestedSize size = {}, std::string_view gauge_name = {});

    // Kills the gauge if needed and unbinds its module once no gauge uses it.
    void remove(Gauge& gauge);

    // Puts gauges of `module` (a fresh binding of the gauges' module file) in
    // the places of `gauges` in the load order: for each, the one of the same
    // name at the same requested size, installed and initialized; then kills
    // the old ones and drops them. All or nothing: when one new gauge cannot
    // be found, installed or initialized, the ones made so far are dropped
    // and every old gauge is left as it was. Returns the new gauges in the
    // order of `gauges`; throws HostError("PATH: reason").
    std::vector<Gauge*> replace(const std::vector<Gauge*>& gauges, std::shared_ptr<Module> module);

    // Stops `gauge` and every other gauge of its module (which shares its
    // state): the host calls none of them again (Gauge::stop).
    void stop_module(const Gauge& gauge);

    // One cycle for every gauge in load order: update, generate(0), draw; a
    // stopped gauge is passed over. A failing routine throws HostError, or
    // with `on_failure` is handed to it and the cycle goes on with the next gauge.
    using FailureHandler = std::function<void(Gauge& gauge, const HostError& failure)>;
    void cycle(const FailureHandler& on_failure = {});

    const std::vector<std::unique_ptr<Gauge>>& gauges() const { return gauges_; }

    VariableStore& variables() { return variables_; }
    const VariableStore& variables() const { return variables_; }
    EventLog& events() { return events_; }
    ActiveFailures& failures() { return failures_; }
    CallLog& calls() { return calls_; }

private:
    std::shared_ptr<Module> bind(const std::string& path);

    std::vector<std::unique_ptr<Gauge>> gauges_;
    std::map<std::string, std::weak_ptr<Module>> modules_; // by path, while a gauge holds them
    Binder binder_;
    VariableStore variables_;
    EventLog events_;
    ActiveFailures failures_;
    CallLog calls_;
};

// Timing of the host loop, shared by the viewer and whoever drives gauges live.
constexpr int kUpdatesPerSecond = 18;
constexpr int kRepeatFirstDelayMs = 400; // a held button's first repeat
constexpr int kRepeatIntervalMs = 110;   // and each one after it

} // namespace core
