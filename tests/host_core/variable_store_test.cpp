// The variable store: ids found by index (the simulator's) and by search (any
// other a scenario or soak sets), unset ones reading 0, each listed once.
#include "core/variable_store.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>

namespace {

TEST(VariableStore, SetReadsBackAndUnsetReadsZero) {
    core::VariableStore store;
    const int32_t ids[] = {0, 1, 0x14F, 4095, 4096, 0x1002C, -1, INT_MIN, INT_MAX, 700};
    std::map<int32_t, double> expected;
    double value = 1.5;
    for (int32_t id : ids) {
        EXPECT_EQ(store.get(id), 0.0) << id;
        store.set(id, value);
        expected[id] = value;
        value *= -2;
    }
    store.set(0x14F, 7.0); // set again: overwritten, still listed once
    store.set(INT_MIN, 8.0);
    expected[0x14F] = 7.0;
    expected[INT_MIN] = 8.0;
    for (auto [id, want] : expected) EXPECT_EQ(store.get(id), want) << id;
    EXPECT_EQ(store.get(2), 0.0);
    EXPECT_EQ(store.get(4097), 0.0);

    std::map<int32_t, double> listed(store.all().begin(), store.all().end());
    EXPECT_EQ(store.all().size(), expected.size());
    EXPECT_EQ(listed, expected);
}

} // namespace
