// What every module carries besides its gauge: the library entry, module init
// and deinit (nothing to do), and the two exported records.
#include "module_binding.h"

extern "C" int GAUGE_CALL GaugeModuleEntry(void* /*module*/, uint32_t /*reason*/, void* /*reserved*/) { return 1; }

static void GAUGE_CALL module_init() {}
static void GAUGE_CALL module_deinit() {}

constinit ModuleLinkage Linkage = {
    .module_id = kLinkageModuleId,
    .module_init = module_init,
    .module_deinit = module_deinit,
    .flags = 0,
    .priority = 0,
    .version = 0,
    .gauges = {&gauge_header, nullptr},
};

constinit ModuleImportTable ImportTable = {
    .host_services = {kImportHostServices, nullptr},
    .end = {0, nullptr},
};
