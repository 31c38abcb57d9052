// Which panel window is on top: the main one stays at the bottom, the others
// go up as they are opened, clicked or raised, and a window is on top while
// nothing above it covers any of it.
#include <gtest/gtest.h>

#include <map>

#include "viewer/window_stack.h"

namespace {

TEST(WindowStack, AWindowIsOnTopWhileNothingAboveItCoversIt) {
    std::map<int, platform::Rect> boxes{
        {0, {0, 0, 640, 300}}, {1, {100, 100, 200, 100}}, {2, {250, 150, 100, 100}}, {3, {600, 280, 30, 30}}};
    auto box_of = [&](int n) { return boxes.at(n); };
    viewer::WindowStack stack(0);
    for (int n : {1, 2, 3}) stack.put_on_top(n);
    EXPECT_FALSE(stack.on_top(0, box_of)) << "the others cover the main window";
    EXPECT_FALSE(stack.on_top(1, box_of)) << "2 covers a corner of 1";
    EXPECT_TRUE(stack.on_top(2, box_of));
    EXPECT_TRUE(stack.on_top(3, box_of));

    stack.put_on_top(1); // raised, or clicked
    EXPECT_TRUE(stack.on_top(1, box_of));
    EXPECT_FALSE(stack.on_top(2, box_of));
    stack.put_on_top(0); // the main window clicked: its windows stay above it
    EXPECT_TRUE(stack.on_top(1, box_of));

    stack.remove(1); // hidden
    EXPECT_FALSE(stack.on_top(1, box_of));
    EXPECT_TRUE(stack.on_top(2, box_of));
    boxes.at(3) = {900, 900, 10, 10};
    stack.remove(2);
    EXPECT_TRUE(stack.on_top(0, box_of)) << "nothing over it any more";
}

} // namespace
