// The two exported data records through which the host finds the gauge and
// hands the module its services.
#pragma once

#include "abi.h"
#include "gauge_header.h"
#include "host_services.h"

constexpr int32_t kLinkageModuleId = 0x13;
constexpr int32_t kImportHostServices = 0x0f;

struct ModuleLinkage {
    int32_t module_id;
    void(GAUGE_CALL* module_init)();
    void(GAUGE_CALL* module_deinit)();
    uint32_t flags;
    int32_t priority;
    int32_t version;
    GaugeHeader* gauges[2]; // the one gauge, then null
};

GAUGE_LAYOUT(ModuleLinkage, module_id, 0);
GAUGE_LAYOUT(ModuleLinkage, module_init, 4);
GAUGE_LAYOUT(ModuleLinkage, module_deinit, 8);
GAUGE_LAYOUT(ModuleLinkage, flags, 12);
GAUGE_LAYOUT(ModuleLinkage, priority, 16);
GAUGE_LAYOUT(ModuleLinkage, version, 20);
GAUGE_LAYOUT(ModuleLinkage, gauges, 24);
GAUGE_SIZE(ModuleLinkage, 32);

struct ImportEntry {
    int32_t id;
    const HostServices* services; // set by the host before anything runs
};

struct ModuleImportTable {
    ImportEntry host_services; // id 0x0f
    ImportEntry end;           // {0, null}
};

GAUGE_LAYOUT(ModuleImportTable, host_services.id, 0);
GAUGE_LAYOUT(ModuleImportTable, host_services.services, 4);
GAUGE_LAYOUT(ModuleImportTable, end, 8);
GAUGE_SIZE(ModuleImportTable, 16);

// The exported names by which the host finds the two records.
GAUGE_EXPORT ModuleLinkage Linkage;
GAUGE_EXPORT ModuleImportTable ImportTable;

// The host's services; bound before any routine runs, so never null here.
inline const HostServices& host() { return *ImportTable.host_services.services; }
