/*
 * Keeps the running gauges in load order and a table of the modules they are bound to. A gauge
 * enters through add, which binds its module and picks its record; load goes on to install and
 * initialize it, and cycle then runs it until it is stopped, removed or replaced. The table holds
 * modules only by weak pointer, so it never keeps one loaded by itself.
 */
#include "core/panel.h"

#include <algorithm>
#include <cstring>

#include "core/host_error.h"
#include "core/module.h"

namespace core {

Panel::Panel() = default;

// Members are destroyed in reverse order of declaration, so without this loop gauges_ would go
// after the variables, events, failures and call log, while each gauge was built with a reference
// to this panel.
Panel::~Panel() {
    // Gauges go first, newest first; each keeps its module alive until it is gone.
    while (!gauges_.empty()) gauges_.pop_back();
}

Gauge& Panel::add(const std::string& path, RequestedSize size, std::string_view gauge_name) {
    if (size.width < 0 || size.height < 0) throw HostError(path + ": display size must be positive");
    // 0 x 0 and 200 x 0 pass this check; 0 x 200 does not.
    if (size.width == 0 && size.height > 0) throw HostError(path + ": a display height needs a width");
    if (size.width > kMaxDisplaySide || size.height > kMaxDisplaySide)
        throw HostError(path + ": display size " + std::to_string(size.width) + " x " + std::to_string(size.height) +
                        " is larger than " + std::to_string(kMaxDisplaySide) + " pixels a side");
    std::shared_ptr<Module> module = bind(path);
    GaugeHeader* chosen = nullptr;
    for (GaugeHeader* header : module->gauges()) {
        if (gauge_name.empty() || gauge_name == header->name) {
            chosen = header;
            break;
        }
    }
    if (chosen == nullptr) {
        std::string names;
        for (const GaugeHeader* header : module->gauges())
            names += (names.empty() ? "\"" : ", \"") + std::string(header->name) + "\"";
        throw HostError(path + ": no gauge named \"" + std::string(gauge_name) + "\" (the module has " +
                        (names.empty() ? "none" : names) + ")");
    }
    gauges_.push_back(std::make_unique<Gauge>(*this, std::move(module), *chosen, size));
    return *gauges_.back();
}

std::shared_ptr<Module> Panel::bind(const std::string& path) {
    // A path seen for the first time gets an empty weak pointer here. It locks to null just like
    // one whose module has gone, so both cases bind afresh below.
    std::weak_ptr<Module>& bound = modules_[path];
    std::shared_ptr<Module> module = bound.lock();
    if (module == nullptr) {
        module = binder_ ? binder_(path) : std::make_shared<Module>(path);
        bound = module;
    }
    return module;
}

Gauge& Panel::load(const std::string& path, RequestedSize size, std::string_view gauge_name) {
    Gauge& gauge = add(path, size, gauge_name);
    try {
        gauge.install();
        gauge.initialize();
    } catch (...) {
        remove(gauge);
        throw;
    }
    return gauge;
}

void Panel::remove(Gauge& gauge) {
    auto found = std::find_if(gauges_.begin(), gauges_.end(), [&](const auto& g) { return g.get() == &gauge; });
    if (found != gauges_.end()) gauges_.erase(found);
}

std::vector<Gauge*> Panel::replace(const std::vector<Gauge*>& gauges, std::shared_ptr<Module> module) {
    std::vector<std::unique_ptr<Gauge>> fresh;
    std::vector<std::vector<std::unique_ptr<Gauge>>::iterator> places;
    for (const Gauge* gauge : gauges) {
        auto found = std::find_if(gauges_.begin(), gauges_.end(), [&](const auto& g) { return g.get() == gauge; });
        if (found == gauges_.end()) throw HostError(module->path() + ": the gauge to replace is not on the panel");
        // These iterators hold only while gauges_ neither grows nor shrinks, so nothing may be
        // added or removed before the swaps.
        places.push_back(found);
        GaugeHeader* header = nullptr;
        for (GaugeHeader* candidate : module->gauges())
            if (std::strcmp(candidate->name, gauge->name()) == 0) header = candidate;
        if (header == nullptr) throw HostError(module->path() + ": no gauge named \"" + gauge->name() + "\"");
        fresh.push_back(std::make_unique<Gauge>(*this, module, *header, gauge->requested_size()));
        fresh.back()->install();
        fresh.back()->initialize();
    }
    // Set only after the loop above has passed for the whole list, so a refused gauge leaves the
    // old binding in the table.
    modules_[module->path()] = module; // gauges added from now on share the new binding
    std::vector<Gauge*> placed;
    for (size_t i = 0; i < gauges.size(); ++i) {
        placed.push_back(fresh[i].get());
        std::swap(*places[i], fresh[i]); // `fresh[i]` now holds the old gauge, killed as it goes
    }
    return placed;
}

void Panel::stop_module(const Gauge& gauge) {
    // Compares bindings, not paths: a gauge still on an older binding of the same file runs on.
    for (auto& g : gauges_)
        if (&g->module() == &gauge.module()) g->stop();
}

void Panel::cycle(const FailureHandler& on_failure) {
    // A handler may stop gauges but must not add or remove any, which would invalidate this loop's
    // iterators.
    for (auto& gauge : gauges_) {
        if (gauge->stopped()) continue;
        try {
            gauge->cycle();
        } catch (const HostError& failure) {
            if (!on_failure) throw;
            on_failure(*gauge, failure);
        }
    }
}

} // namespace core
