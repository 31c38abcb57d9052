// The host's service table as the modules use it: entries called by position.
#pragma once

#include "abi.h"
#include "elements.h"
#include "gauge_header.h"
#include "mouse_rect.h"

// Gives the host's services typed function pointers at fixed slots, so a module calls one by field
// name while its position alone selects the service. Modules reach the table through host(), which
// follows the pointer held in ImportTable. Placeholder pointers fill the gaps, and the assertions
// stop the build if a named field leaves its slot.
typedef uint32_t GAUGE_CALL ElementListQuery(ElementHeader* root);
typedef void GAUGE_CALL ElementListInstall(ElementHeader* root, ResourceHandle resources);
typedef void GAUGE_CALL ElementListCall(ElementHeader* root);
typedef void GAUGE_CALL ElementListGenerate(ElementHeader* root, int32_t phase);
typedef void GAUGE_CALL MouseListInstall(const MouseRect* list, GaugeHeader* gauge, ImageSize* background);
typedef void GAUGE_CALL MouseListCall(const MouseRect* list, GaugeHeader* gauge);
typedef int32_t GAUGE_CALL TriggerKeyEvent(int32_t event_id, int32_t value);
typedef void GAUGE_CALL ModuleVarCall(ModuleVar* var);

// Slots the modules never call stay null in our host.
struct HostServices {
    // Fills slots 0 to 23, which puts the next field at slot 24, byte 96 with 4-byte pointers.
    void* unused_0_23[24];
    ElementListQuery* element_list_query;        // 24
    ElementListInstall* element_list_install;    // 25
    ElementListCall* element_list_initialize;    // 26
    ElementListCall* element_list_update;        // 27
    ElementListGenerate* element_list_generate;  // 28
    ElementListCall* element_list_draw;          // 29
    // Without this placeholder the kill entry would slide from slot 31 to 30.
    void* unused_30;
    ElementListCall* element_list_kill;          // 31
    MouseListInstall* mouse_list_install;        // 32
    MouseListCall* mouse_list_register;          // 33
    MouseListCall* mouse_list_unregister;        // 34
    void* unused_35;
    TriggerKeyEvent* trigger_key_event;          // 36
    void* unused_37;
    ModuleVarCall* initialize_module_var;        // 38
    void* unused_39;
    ModuleVarCall* lookup_module_var;            // 40
};

// Scaling by pointer size makes the check work on 64-bit builds too, unlike GAUGE_LAYOUT: slot 36
// is byte 144 or 288.
#define GAUGE_SLOT(field, slot) static_assert(offsetof(HostServices, field) == (slot) * sizeof(void*), #field)
GAUGE_SLOT(element_list_query, 24);
GAUGE_SLOT(element_list_install, 25);
GAUGE_SLOT(element_list_initialize, 26);
GAUGE_SLOT(element_list_update, 27);
GAUGE_SLOT(element_list_generate, 28);
GAUGE_SLOT(element_list_draw, 29);
GAUGE_SLOT(element_list_kill, 31);
GAUGE_SLOT(mouse_list_install, 32);
GAUGE_SLOT(mouse_list_register, 33);
GAUGE_SLOT(mouse_list_unregister, 34);
GAUGE_SLOT(trigger_key_event, 36);
GAUGE_SLOT(initialize_module_var, 38);
GAUGE_SLOT(lookup_module_var, 40);
#undef GAUGE_SLOT
// Slots 0 to 40 make 41 pointers, 164 bytes on the 32-bit target.
GAUGE_SIZE(HostServices, 41 * 4);
