// The state dump reads a text as the painter does: a callback that fills the
// whole buffer with no NUL shows its 64 bytes and nothing past them.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "core/panel.h"
#include "live/live_panel.h"
#include "live/state_dump.h"

namespace {

TEST(StateDump, ATextWithoutItsNulIsTheBuffersSixtyFourBytes) {
    core::Panel panel;
    live::LivePanel live(panel);
    core::Gauge& gauge = panel.load(TEST_MODULES_DIR "/probe_odd.gau");
    panel.cycle();
    const live::PlacedGauge placed[] = {{&gauge, 0, 0}};
    std::ostringstream dump;
    live::write_state(dump, live, placed);
    EXPECT_NE(dump.str().find("element PROBE_ODD 1 string value 0 returned 0 text "
                              "\"ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKL\"\n"),
              std::string::npos)
        << dump.str();
}

} // namespace
