// The library entry reports success for every reason, and module init and
// deinit do nothing.
#include <gtest/gtest.h>

#include "module_binding.h"
#include "routines.h"

extern "C" int GAUGE_CALL GaugeModuleEntry(void* module, uint32_t reason, void* reserved);

static ElementHeader* no_root = nullptr;
constinit GaugeHeader gauge_header = declare_gauge<GaugeRoutines<>>("ENTRY_TEST", &no_root, 1);

TEST(ModuleEntry, ReturnsOneForProcessAndThreadAttachAndDetach) {
    for (uint32_t reason : {0u /*process detach*/, 1u /*process attach*/, 2u /*thread attach*/, 3u /*thread detach*/})
        EXPECT_EQ(GaugeModuleEntry(nullptr, reason, nullptr), 1) << "reason " << reason;
}

TEST(ModuleEntry, LinkageNamesTheOneGaugeAndInitDeinitTouchNothing) {
    EXPECT_EQ(Linkage.module_id, 0x13);
    EXPECT_EQ(Linkage.gauges[0], &gauge_header);
    EXPECT_EQ(Linkage.gauges[1], nullptr);
    EXPECT_EQ(ImportTable.host_services.id, 0x0f);
    // With no host bound, a call into it would crash: init and deinit make none.
    ASSERT_EQ(ImportTable.host_services.services, nullptr);
    Linkage.module_init();
    Linkage.module_deinit();
}
