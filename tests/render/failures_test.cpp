// Failure lists: action 3 blanks an element and action 0 freezes it while one
// of its keys is active; each key is switched on its own.
#include <gtest/gtest.h>

#include <vector>

#include "probe_picture.h"
#include "render/failure_effect.h"

namespace render_test {
namespace {

using render::FailureEffect;

TEST(Failures, EffectOfARecordListUnderActiveKeys) {
    // Key first, then action: the lever freezes on key 2 and blanks on key 1.
    const std::vector<FailureRecord> lever = {{2, 0, 0}, {1, 3, 0}};
    const std::vector<FailureRecord> window = {{2, 3, 0}, {1, 3, 0}};
    const std::vector<FailureRecord> other_action = {{1, 5, 0}};
    struct Case {
        const std::vector<FailureRecord>* records;
        std::vector<int32_t> active;
        FailureEffect effect;
    };
    // With keys 1 and 2 both active the lever is blanked although its freeze record comes first,
    // so the first match does not decide. Key 7 matches no record, and action 5 has no effect even
    // while its key is active.
    for (const Case& c : {Case{&lever, {}, FailureEffect::none}, Case{&lever, {2}, FailureEffect::freeze},
                          Case{&lever, {1}, FailureEffect::blank}, Case{&lever, {1, 2}, FailureEffect::blank},
                          Case{&lever, {7}, FailureEffect::none}, Case{&window, {2}, FailureEffect::blank},
                          Case{&other_action, {1}, FailureEffect::none}}) {
        core::ActiveFailures active;
        for (int32_t key : c.active) active.set(key, true);
        EXPECT_EQ(render::failure_effect(*c.records, active), c.effect)
            << "records " << c.records->size() << ", first key " << c.records->front().key << ", "
            << c.active.size() << " keys active";
    }
}

// probe_failures: the probe slider (50, 30) on 0x80, scale -0.01, with
// failure key 2 action 0 and failure key 1 action 3.
TEST(Failures, FrozenLeverStaysWhereItWasUntilTheFailureClears) {
    ProbePicture probe(PROBE_FAILURES);
    // The slider's top row becomes 30 + 1000 * -0.01 = 20, and its blue starts one pixel in, at
    // (51, 21). Painting before the failure gives the freeze a position to hold.
    probe.set(0x80, 1000);
    probe.paint();
    ASSERT_TRUE(probe.box_is({51, 21, 6, 6}, kSliderBlue));

    probe.panel.failures().set(2, true);
    probe.set(0x80, 0);
    // The second paint catches a freeze that holds for one frame only.
    probe.paint();
    probe.paint();
    EXPECT_TRUE(probe.box_is({51, 21, 6, 6}, kSliderBlue));
    EXPECT_TRUE(probe.box_is({51, 31, 6, 6}, kFace));

    // The value is not set again: the 0 stored during the freeze takes effect once the key clears,
    // and the old place must show the face.
    probe.panel.failures().set(2, false);
    probe.paint();
    EXPECT_TRUE(probe.box_is({51, 31, 6, 6}, kSliderBlue));
    EXPECT_TRUE(probe.box_is({51, 21, 6, 6}, kFace));
}

TEST(Failures, BlankedLeverIsNotDrawnAndReturnsWhereItIsNow) {
    ProbePicture probe(PROBE_FAILURES);
    probe.panel.failures().set(1, true);
    probe.paint();
    EXPECT_TRUE(probe.box_is({50, 30, 8, 8}, kFace)); // not even erased

    // The value changes while the lever is still blanked, so its first appearance must be at row
    // 20, not at its starting row 30.
    probe.set(0x80, 1000);
    probe.panel.failures().set(1, false);
    probe.paint();
    EXPECT_TRUE(probe.box_is({51, 21, 6, 6}, kSliderBlue));
}

TEST(Failures, BlankedTextBoxShowsTheFaceUnderIt) {
    // probe_plain's text element: key 2 action 3, key 1 action 3.
    for (int32_t key : {1, 2}) {
        SCOPED_TRACE(key);
        // A new probe for each key keeps the other key inactive, so either record must blank the
        // text by itself.
        ProbePicture probe(PROBE_PLAIN);
        probe.set(0x6B, 123);
        probe.panel.failures().set(key, true);
        probe.paint();
        EXPECT_TRUE(probe.box_is({10, 12, 40, 20}, kFace));
    }
}

} // namespace
} // namespace render_test
