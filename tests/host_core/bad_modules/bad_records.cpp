// A module whose binding records break exactly one rule, chosen by a BREAK_*
// definition, for the host's binding checks. Nothing here may ever run: the
// host must refuse the module first.
#include "module_binding.h"

static uint32_t GAUGE_CALL query() { return 0; }
static void GAUGE_CALL install(ResourceHandle) {}
static void GAUGE_CALL routine() {}
static void GAUGE_CALL generate(int32_t) {}

// A variant that leaves a record out of its lists leaves it unused: those
// records are [[maybe_unused]].
static constinit StaticImageElement odd_child = {
    .header = {.kind = 1, .resource_id = 100, .gauge = &gauge_header},
};
[[maybe_unused]] static constinit ElementHeader* const children[] = {&odd_child.header, nullptr};

[[maybe_unused]] static constinit StaticImageElement background = {
#if defined(BREAK_ROOT_KIND)
    .header = {.kind = kString, .resource_id = 100, .gauge = &gauge_header},
#elif defined(BREAK_UNKNOWN_KIND)
    .header = {.kind = kStaticImage, .resource_id = 100, .gauge = &gauge_header, .next_list = children},
#else
    .header = {.kind = kStaticImage, .resource_id = 100, .gauge = &gauge_header},
#endif
};

#if defined(BREAK_NULL_ROOT)
static constinit ElementHeader* element_list = nullptr;
#else
static constinit ElementHeader* element_list = &background.header;
#endif

constinit GaugeHeader gauge_header = {
#if defined(BREAK_HEADER_VERSION)
    .version = 0x261,
#else
    .version = kGaugeHeaderVersion,
#endif
    .name = "BAD",
    .element_list = &element_list,
    .query = query,
    .install = install,
    .initialize = routine,
    .update = routine,
    .generate = generate,
    .draw = routine,
    .kill = routine,
};

[[maybe_unused]] static void GAUGE_CALL module_init() {}

#if !defined(BREAK_NO_LINKAGE)
constinit ModuleLinkage Linkage = {
#if defined(BREAK_MODULE_ID)
    .module_id = 0x12,
#else
    .module_id = kLinkageModuleId,
#endif
    .module_init = module_init,
    .module_deinit = module_init,
#if defined(BREAK_NO_GAUGE)
    .gauges = {nullptr, nullptr},
#else
    .gauges = {&gauge_header, nullptr},
#endif
};
#endif

constinit ModuleImportTable ImportTable = {
#if defined(BREAK_IMPORT_ID)
    .host_services = {0x0e, nullptr},
#else
    .host_services = {kImportHostServices, nullptr},
#endif
#if defined(BREAK_IMPORT_EXTRA)
    .end = {0x10, nullptr},
#else
    .end = {0, nullptr},
#endif
};
