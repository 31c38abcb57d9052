// The routine forms as the modules run them: which host calls each routine
// makes, in which order, with which arguments. Through the probe modules and
// the host's own loader.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "core/host_error.h"
#include "core/module.h"
#include "core/panel.h"

namespace {

using namespace core;

// The directory macro has to expand to a string literal, since it is joined to the file name by
// literal concatenation.
const std::string plain_path = TEST_MODULES_DIR "/probe_plain.gau";
const std::string full_path = TEST_MODULES_DIR "/probe_full.gau";

// Keeps the calls in logged order and copies each name into a string, so that comparing with a
// Slots list compares text and fails on a missing, extra or reordered call.
std::vector<std::string> slots(const std::vector<HostCall>& calls) {
    std::vector<std::string> names;
    for (const HostCall& call : calls) names.emplace_back(call.slot);
    return names;
}

using Slots = std::vector<std::string>;

class RoutineForms : public ::testing::Test {
protected:
    // Recording starts before a test adds its first gauge, so calls made while binding would be in
    // the log too. Each test gets its own panel and so starts with an empty log.
    RoutineForms() { panel.calls().enable(true); }
    Panel panel;
};

TEST_F(RoutineForms, BindingAndUnbindingCallIntoTheHostNotAtAll) {
    for (int round = 0; round < 2; ++round) { // nothing left behind: it binds again
        Gauge& gauge = panel.add(plain_path);
        panel.remove(gauge);
    }
    EXPECT_TRUE(panel.calls().calls().empty());
}

TEST_F(RoutineForms, LinkageListsExactlyOneGauge) {
    Module module(plain_path);
    // Fatal on a mismatch, because the next line indexes the first gauge.
    ASSERT_EQ(module.gauges().size(), 1u);
    EXPECT_STREQ(module.gauges()[0]->name, "PROBE_PLAIN");
}

TEST_F(RoutineForms, PlainFormMakesOneHostCallPerRoutineWithItsArguments) {
    Gauge& gauge = panel.add(plain_path);
    // The header holds the address of the list's root pointer, hence the one dereference; the host
    // is handed the root itself.
    const int64_t root = address_of(*gauge.header().element_list);
    const int64_t resources = address_of(gauge.module().resource_handle());

    gauge.install();
    gauge.initialize();
    gauge.update();
    gauge.draw();
    gauge.kill();
    std::vector<HostCall> calls = panel.calls().take();
    // The count must be right before the arguments are indexed below, so this check ends the test
    // when it fails.
    ASSERT_EQ(slots(calls), (Slots{"element_list_install", "element_list_initialize", "element_list_update",
                                   "element_list_draw", "element_list_kill"}));
    // Install alone also passes the module's resource handle; the four later calls carry just the
    // root.
    EXPECT_EQ(calls[0].args, (std::vector<int64_t>{root, resources}));
    for (size_t i = 1; i < calls.size(); ++i) EXPECT_EQ(calls[i].args, std::vector<int64_t>{root});
}

TEST_F(RoutineForms, ACycleRunsUpdateGenerateAndDrawAndNoneAfterOneThatFailed) {
    panel.load(TEST_MODULES_DIR "/probe_icon_count.gau");
    // Loading has already installed and initialized the gauge; taking the log here drops those
    // calls, so that the next take holds the cycle's alone.
    panel.calls().take();
    panel.cycle();
    EXPECT_EQ(slots(panel.calls().take()), (Slots{"element_list_update", "element_list_generate", "element_list_draw"}));
    panel.variables().set(0x6B, 13); // the icon's callback raises its image count past what install loaded
    EXPECT_THROW(panel.cycle(), HostError);
    // The update that failed is still logged, as the call is recorded even though it ends in an
    // error; generate and draw are absent.
    EXPECT_EQ(slots(panel.calls().take()), (Slots{"element_list_update"}));
}

TEST_F(RoutineForms, GenerateHandsOnThePhaseUnchanged) {
    Gauge& gauge = panel.load(plain_path);
    panel.calls().take();
    const int64_t root = address_of(*gauge.header().element_list);
    // Phases are compared as 64-bit values, so the negative ones show that the sign survives: -1
    // widened without it would read 4294967295.
    for (int32_t phase : {0, 1, 7, -1, INT32_MIN, INT32_MAX}) {
        gauge.generate(phase);
        std::vector<HostCall> calls = panel.calls().take();
        ASSERT_EQ(slots(calls), Slots{"element_list_generate"});
        EXPECT_EQ(calls[0].args, (std::vector<int64_t>{root, phase}));
    }
}

TEST_F(RoutineForms, QueryReturnsWhatTheHostReturned) {
    Gauge& gauge = panel.add(plain_path);
    EXPECT_EQ(gauge.query(), 0u); // the host answers with its count of placed elements
    gauge.install();
    EXPECT_EQ(gauge.query(), 6u);
    EXPECT_EQ(slots(panel.calls().take()), (Slots{"element_list_query", "element_list_install", "element_list_query"}));
}

TEST_F(RoutineForms, FullFormAddsMouseStateAndModuleVariableStepsInPlace) {
    Gauge& gauge = panel.add(full_path);
    auto* root = reinterpret_cast<StaticImageElement*>(*gauge.header().element_list);
    const int64_t header = address_of(&gauge.header());

    gauge.install();
    std::vector<HostCall> install = panel.calls().take();
    ASSERT_EQ(slots(install), (Slots{"element_list_install", "mouse_list_install", "mouse_list_register"}));
    // The module's mouse list is reached through the logged argument; register here and unregister
    // at kill must name this same address.
    const int64_t list = install[1].args[0];
    // the background size handed over is the image attached in the same install
    EXPECT_EQ(install[1].args, (std::vector<int64_t>{list, header, address_of(root->loaded_image)}));
    EXPECT_EQ(install[2].args, (std::vector<int64_t>{list, header}));

    gauge.initialize();
    std::vector<HostCall> initialize = panel.calls().take();
    ASSERT_EQ(slots(initialize), (Slots{"element_list_initialize", "initialize_module_var", "initialize_module_var"}));
    // The records' addresses also come from the log, and update must look up these same two
    // objects in the same order.
    auto* first = reinterpret_cast<ModuleVar*>(initialize[1].args[0]);
    auto* second = reinterpret_cast<ModuleVar*>(initialize[2].args[0]);
    EXPECT_EQ(first->id, 0x67);
    EXPECT_EQ(second->id, 0x6C);

    gauge.update();
    std::vector<HostCall> update = panel.calls().take();
    ASSERT_EQ(slots(update), (Slots{"element_list_update", "lookup_module_var", "lookup_module_var"}));
    EXPECT_EQ(update[1].args[0], address_of(first));
    EXPECT_EQ(update[2].args[0], address_of(second));

    gauge.kill();
    std::vector<HostCall> kill = panel.calls().take();
    // Kill unregisters the mouse list before the elements go, the reverse of the order in install.
    ASSERT_EQ(slots(kill), (Slots{"mouse_list_unregister", "element_list_kill"}));
    EXPECT_EQ(kill[0].args, (std::vector<int64_t>{list, header}));
}

TEST_F(RoutineForms, InitializeResetsTheKnobAfterTheElementListAndAgainWhenRepeated) {
    Gauge& gauge = panel.load(full_path);
    gauge.press(26, 40); // the knob's right half: one step forward
    gauge.release();
    // The press alone is not read back: the element's value is checked after an update has run the
    // knob's new position through it. The same holds for the reset below.
    gauge.update();
    EXPECT_EQ(gauge.element(1)->value_x, 1.0);
    gauge.initialize();
    gauge.update();
    EXPECT_EQ(gauge.element(1)->value_x, 0.0);
}

TEST_F(RoutineForms, ModuleVariablesSeeTheStoreAtInitializeAndAfterEachUpdate) {
    panel.variables().set(0x67, 1);
    Gauge& gauge = panel.load(full_path);
    // Index 4 follows from the full form's order: install logs calls 0 to 2, the element list's
    // initialize is 3, and the first module variable's is 4. The log is read without being
    // emptied, and at() throws if it is shorter.
    auto* ap = reinterpret_cast<ModuleVar*>(panel.calls().calls().at(4).args[0]);
    EXPECT_EQ(ap->value, 1.0);
    panel.variables().set(0x67, 0);
    gauge.update();
    EXPECT_EQ(ap->value, 0.0);
}

} // namespace
