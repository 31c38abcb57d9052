// The seven lifecycle routines every gauge shares: the plain form, which hands
// the element tree to the host, and its three extensions, each at its fixed place.
//
// A gauge states its form in one line:
//   GaugeHeader gauge_header = declare_gauge<GaugeRoutines<mouse_areas, reset_knobs, module_vars, 11>>(
//       "NAME", &element_list, size_mm);
// where each template argument left out drops its extension.
#pragma once

#include "gauge_header.h"
#include "module_binding.h"
#include "mouse_rect.h"

template <const MouseRect* MouseAreas = nullptr, void (*ResetState)() = nullptr, ModuleVar* ModuleVars = nullptr,
          int ModuleVarCount = 0>
struct GaugeRoutines {
    // Read from the header's cell on every call.
    static ElementHeader* root() { return *gauge_header.element_list; }

    static uint32_t GAUGE_CALL query() { return host().element_list_query(root()); }

    static void GAUGE_CALL install(ResourceHandle resources) {
        host().element_list_install(root(), resources);
        if constexpr (MouseAreas != nullptr) {
            auto* background = reinterpret_cast<StaticImageElement*>(root());
            host().mouse_list_install(MouseAreas, &gauge_header, background->loaded_image);
            host().mouse_list_register(MouseAreas, &gauge_header);
        }
    }

    static void GAUGE_CALL initialize() {
        host().element_list_initialize(root());
        if constexpr (ResetState != nullptr) ResetState();
        for (int i = 0; i < ModuleVarCount; ++i) host().initialize_module_var(&ModuleVars[i]);
    }

    static void GAUGE_CALL update() {
        host().element_list_update(root());
        for (int i = 0; i < ModuleVarCount; ++i) host().lookup_module_var(&ModuleVars[i]);
    }

    static void GAUGE_CALL generate(int32_t phase) { host().element_list_generate(root(), phase); }

    static void GAUGE_CALL draw() { host().element_list_draw(root()); }

    static void GAUGE_CALL kill() {
        if constexpr (MouseAreas != nullptr) host().mouse_list_unregister(MouseAreas, &gauge_header);
        host().element_list_kill(root());
    }
};

template <class Routines>
constexpr GaugeHeader declare_gauge(const char* name, ElementHeader** element_list, int32_t default_size_mm) {
    return GaugeHeader{
        .version = kGaugeHeaderVersion,
        .name = name,
        .element_list = element_list,
        .query = Routines::query,
        .install = Routines::install,
        .initialize = Routines::initialize,
        .update = Routines::update,
        .generate = Routines::generate,
        .draw = Routines::draw,
        .kill = Routines::kill,
        .reserved = 0,
        .default_size_mm = default_size_mm,
        .further = {},
    };
}
