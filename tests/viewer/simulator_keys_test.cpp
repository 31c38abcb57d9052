// The simulator's keys send the panel controls' own key events.
#include <gtest/gtest.h>

#include "viewer/simulator_keys.h"

namespace {

using core::KeyEvent;
using platform::Key;

TEST(SimulatorKeys, ThrottleKeysAndTheAutopilotMaster) {
    constexpr int32_t step = 512; // 16383 / 32, rounded
    struct Case {
        Key key;
        // Compared as a whole list, so the number of events and their order matter, 0x1011C ahead
        // of 0x1011D; an empty list means the key sends nothing.
        std::vector<KeyEvent> sent;
    };
    // With the levers at 8000 and 300, a step up gives 8512 and 812, a step down 7488 and 0, since
    // 300 - 512 stops at zero. Held down, the step key goes on sending, while the full-throttle
    // key and the autopilot master send nothing.
    const Case cases[] = {
        {{.name = Key::function, .number = 1}, {{0x1011C, 0}, {0x1011D, 0}}},
        {{.name = Key::function, .number = 4}, {{0x1011C, 16383}, {0x1011D, 16383}}},
        {{.name = Key::function, .number = 3}, {{0x1011C, 8000 + step}, {0x1011D, 300 + step}}},
        {{.name = Key::function, .number = 2}, {{0x1011C, 8000 - step}, {0x1011D, 0}}},
        {{.name = Key::function, .number = 3, .repeat = true}, {{0x1011C, 8000 + step}, {0x1011D, 300 + step}}},
        {{.name = Key::function, .number = 4, .repeat = true}, {}},
        {{.name = Key::letter, .character = 'z'}, {{0x1002C, 1}}},
        {{.name = Key::letter, .character = 'z', .repeat = true}, {}},
        {{.name = Key::function, .number = 12}, {}},
        {{.name = Key::letter, .character = 'n'}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << int(c.key.name) << " " << c.key.character << c.key.number);
        EXPECT_EQ(viewer::simulator_key_events(c.key, 8000, 300), c.sent);
    }
}

} // namespace
