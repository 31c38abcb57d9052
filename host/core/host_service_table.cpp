// The service entry points. Each logs its call, then hands it to the calling
// gauge or to the panel's shared state. None lets an exception out: module code
// has no unwind tables, so a failure is kept on the gauge instead (and the
// host running out of memory is kept apart, to be thrown as itself).
#include "core/host_service_table.h"

#include <exception>
#include <new>

#include "core/gauge.h"
#include "core/module_call.h"
#include "core/panel.h"

namespace core {
namespace {

Gauge* calling_gauge = nullptr;

// Runs `body` for the calling gauge, as host code; a call from nowhere is ignored.
template <class Body>
auto serve(const char* slot, Body&& body) -> decltype(body(*calling_gauge)) {
    using Result = decltype(body(*calling_gauge));
    Gauge* gauge = calling_gauge;
    if (gauge == nullptr) return Result();
    HostCode host_code;
    try {
        return body(*gauge);
    } catch (const std::bad_alloc&) {
        gauge->record_out_of_memory(); // the host's own shortage, not the gauge's failure
    } catch (const std::exception& e) {
        gauge->record_failure(std::string(slot) + ": " + e.what());
    } catch (...) {
        gauge->record_failure(std::string(slot) + ": unknown failure");
    }
    return Result();
}

// Inline, so that with the log off (as it is but in tests) a call costs one test.
inline void log(Gauge& gauge, std::string_view slot, std::initializer_list<int64_t> args) {
    CallLog& calls = gauge.panel().calls();
    if (calls.enabled()) [[unlikely]]
        calls.record(slot, args);
}

uint32_t GAUGE_CALL element_list_query(ElementHeader* root) {
    return serve("element_list_query", [&](Gauge& g) {
        log(g, "element_list_query", {address_of(root)});
        return g.service_query(root);
    });
}

void GAUGE_CALL element_list_install(ElementHeader* root, ResourceHandle resources) {
    serve("element_list_install", [&](Gauge& g) {
        log(g, "element_list_install", {address_of(root), address_of(resources)});
        g.service_install(root, resources);
    });
}

void GAUGE_CALL element_list_initialize(ElementHeader* root) {
    serve("element_list_initialize", [&](Gauge& g) { log(g, "element_list_initialize", {address_of(root)}); });
}

void GAUGE_CALL element_list_update(ElementHeader* root) {
    serve("element_list_update", [&](Gauge& g) {
        log(g, "element_list_update", {address_of(root)});
        g.service_update(root);
    });
}

void GAUGE_CALL element_list_generate(ElementHeader* root, int32_t phase) {
    serve("element_list_generate", [&](Gauge& g) { log(g, "element_list_generate", {address_of(root), phase}); });
}

// Drawing is render's: it reads the placed elements whenever it paints.
void GAUGE_CALL element_list_draw(ElementHeader* root) {
    serve("element_list_draw", [&](Gauge& g) { log(g, "element_list_draw", {address_of(root)}); });
}

void GAUGE_CALL element_list_kill(ElementHeader* root) {
    serve("element_list_kill", [&](Gauge& g) {
        log(g, "element_list_kill", {address_of(root)});
        g.service_kill(root);
    });
}

void GAUGE_CALL mouse_list_install(const MouseRect* list, GaugeHeader* gauge, ImageSize* background) {
    serve("mouse_list_install", [&](Gauge& g) {
        log(g, "mouse_list_install", {address_of(list), address_of(gauge), address_of(background)});
        g.service_mouse_install(list, background);
    });
}

void GAUGE_CALL mouse_list_register(const MouseRect* list, GaugeHeader* gauge) {
    serve("mouse_list_register", [&](Gauge& g) {
        log(g, "mouse_list_register", {address_of(list), address_of(gauge)});
        g.service_mouse_register(list, true);
    });
}

void GAUGE_CALL mouse_list_unregister(const MouseRect* list, GaugeHeader* gauge) {
    serve("mouse_list_unregister", [&](Gauge& g) {
        log(g, "mouse_list_unregister", {address_of(list), address_of(gauge)});
        g.service_mouse_register(list, false);
    });
}

int32_t GAUGE_CALL trigger_key_event(int32_t event_id, int32_t value) {
    return serve("trigger_key_event", [&](Gauge& g) {
        log(g, "trigger_key_event", {event_id, value});
        g.panel().events().append({event_id, value});
        return int32_t{1};
    });
}

void GAUGE_CALL initialize_module_var(ModuleVar* var) {
    serve("initialize_module_var", [&](Gauge& g) {
        log(g, "initialize_module_var", {address_of(var)});
        g.service_bind_module_var(*var);
        var->value = g.panel().variables().get(var->id);
    });
}

void GAUGE_CALL lookup_module_var(ModuleVar* var) {
    serve("lookup_module_var", [&](Gauge& g) {
        log(g, "lookup_module_var", {address_of(var)});
        var->value = g.panel().variables().get(var->id);
    });
}

constinit const HostServices table = {
    .unused_0_23 = {},
    .element_list_query = element_list_query,
    .element_list_install = element_list_install,
    .element_list_initialize = element_list_initialize,
    .element_list_update = element_list_update,
    .element_list_generate = element_list_generate,
    .element_list_draw = element_list_draw,
    .unused_30 = nullptr,
    .element_list_kill = element_list_kill,
    .mouse_list_install = mouse_list_install,
    .mouse_list_register = mouse_list_register,
    .mouse_list_unregister = mouse_list_unregister,
    .unused_35 = nullptr,
    .trigger_key_event = trigger_key_event,
    .unused_37 = nullptr,
    .initialize_module_var = initialize_module_var,
    .unused_39 = nullptr,
    .lookup_module_var = lookup_module_var,
};

constexpr std::string_view slot_names[] = {
    "element_list_query", "element_list_install", "element_list_initialize", "element_list_update",
    "element_list_generate", "element_list_draw", "element_list_kill", "mouse_list_install",
    "mouse_list_register", "mouse_list_unregister", "trigger_key_event", "initialize_module_var",
    "lookup_module_var",
};

} // namespace

const HostServices& host_service_table() { return table; }

bool is_host_service_slot(std::string_view slot) {
    for (std::string_view name : slot_names)
        if (name == slot) return true;
    return false;
}

ServiceScope::ServiceScope(Gauge& gauge) : previous_(calling_gauge) { calling_gauge = &gauge; }
ServiceScope::~ServiceScope() { calling_gauge = previous_; }

} // namespace core
