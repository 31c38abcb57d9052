// A probe gauge whose module init (FAULT_IN_INIT) or module deinit
// (FAULT_IN_DEINIT) writes to an unmapped address; its gauge is the plain
// probe's. It brings its own binding records in place of the framework's.
#include "module_binding.h"

namespace {

volatile uintptr_t nowhere = 16;

void GAUGE_CALL fault() { *reinterpret_cast<volatile int*>(nowhere) = 1; }
void GAUGE_CALL nothing() {}

} // namespace

extern "C" int GAUGE_CALL GaugeModuleEntry(void*, uint32_t, void*) { return 1; }

constinit ModuleLinkage Linkage = {
    .module_id = kLinkageModuleId,
#if defined(FAULT_IN_INIT)
    .module_init = fault,
    .module_deinit = nothing,
#else
    .module_init = nothing,
    .module_deinit = fault,
#endif
    .gauges = {&gauge_header, nullptr},
};

constinit ModuleImportTable ImportTable = {
    .host_services = {kImportHostServices, nullptr},
    .end = {0, nullptr},
};
