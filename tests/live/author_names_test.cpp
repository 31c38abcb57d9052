// A gauge author's names file beside the module: its format and warnings,
// and the strip's help texts and the variable panel's steps it gives; without
// it, a variable the host does not know steps by a hundredth of its range seen.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "live/author_names.h"
#include "live/hover_text.h"
#include "live/live_panel.h"
#include "live/variable_list.h"

namespace {

std::filesystem::path fresh_folder(const std::string& name) {
    auto folder = std::filesystem::path(::testing::TempDir()) / ("author_names_" + name);
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

TEST(AuthorNames, ReadsHelpTextsVariablesAndStepsAndNamesEachBadLine) {
    auto file = fresh_folder("format") / "flaps.names";
    std::ofstream(file, std::ios::binary) << "# the flap position indicator\r\n"
                                             "help 0xA5F0 Flap lever  # the lever's area\r\n"
                                             "\n"
                                             "variable 3036 flap position\n"
                                             "step 0x0BDC 1638.3\n"
                                             "help 0xA5F1\n"
                                             "step 0x0BDC -1\n"
                                             "colour 0x10 red\n"
                                             "variable flaps flap position\n";
    std::vector<std::string> warnings;
    live::AuthorNames names = live::read_author_names(file.string(), warnings);
    EXPECT_EQ(names.help, (std::map<int32_t, std::string>{{0xA5F0, "Flap lever"}}));
    EXPECT_EQ(names.variables, (std::map<int32_t, std::string>{{0x0BDC, "flap position"}}));
    EXPECT_EQ(names.steps, (std::map<int32_t, double>{{0x0BDC, 1638.3}}));
    std::string f = file.string();
    EXPECT_EQ(warnings, (std::vector<std::string>{
                            f + ":6: help 0xA5F1 needs a text",
                            f + ":7: step 0x0BDC needs a positive number, got \"-1\"",
                            f + ":8: not help, variable or step: colour",
                            f + ":9: variable needs an id (decimal or 0x hex), got \"flaps\"",
                        }));

    warnings.clear();
    EXPECT_TRUE(live::read_author_names((file.parent_path() / "none.names").string(), warnings).help.empty());
    EXPECT_TRUE(warnings.empty()) << "the file is optional";
    EXPECT_EQ(live::author_names_path("gauges/flaps.gau"), "gauges/flaps.names");
}

// The throttle quadrant from a folder of its own, with a names file beside it.
TEST(AuthorNames, TheStripAndTheVariablePanelUseThem) {
    auto folder = fresh_folder("quadrant");
    std::filesystem::copy_file(QUADRANT_MODULE, folder / "quadrant.gau");
    std::ofstream(folder / "quadrant.names") << "help 0xA110 Thrust levers, author's text\nstep 0x0BDC 1638.3\n";
    core::Panel panel;
    core::Gauge& quadrant = panel.load((folder / "quadrant.gau").string());
    live::LivePanel live(panel);
    EXPECT_EQ(live::hover_text({&quadrant, quadrant.hover(30, 50)}), "TWIN_THROTTLES: Thrust levers, author's text");

    EXPECT_EQ(live::nudge_step(live, 0x0BDC), 1638.3) << "the author's step";
    EXPECT_EQ(live::nudge_step(live, 0x80), live::nudge_step(live, 0xA3)) << "the host's step for its levers";
    // A variable no one names: 1 until its values have spread, then a hundredth of their range.
    EXPECT_EQ(live::nudge_step(live, 0x0BDD), 1);
    live.set_variable(0x0BDD, 0);
    live.frame();
    live.set_variable(0x0BDD, 16383);
    live.frame();
    EXPECT_DOUBLE_EQ(live::nudge_step(live, 0x0BDD), 163.83);
}

} // namespace
