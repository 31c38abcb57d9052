// Clickable areas of a gauge: one static list of nested boxes.
#pragma once

#include "abi.h"

enum MouseRectKind : int32_t {
    kMouseEndOfList = 0,
    kMouseParent = 1,
    kMouseChild = 2,
    kMouseEndOfParent = 3,
};

// Mouse action bits of a child's flags.
constexpr uint32_t kMouseLeftClick = 0x20000000;
constexpr uint32_t kMouseLeftRepeat = 0x00200000; // repeat while the left button stays down
constexpr uint32_t kMouseLeftDrag = 0x00800000;   // move with the left button down

// Cursor shapes.
constexpr int32_t kCursorNone = -1;
constexpr int32_t kCursorUpArrow = 1;
constexpr int32_t kCursorDownArrow = 2;
constexpr int32_t kCursorHand = 5;

// Mouse position relative to the child's box, in displayed pixels.
struct MousePoint {
    int32_t x, y;
};

typedef int32_t GAUGE_CALL MouseHandler(MousePoint* point, uint32_t flags);

struct MouseRect {
    int32_t kind;
    int32_t x, y, width, height; // relative to the enclosing parent; (0,0,0,0) outermost = whole gauge
    int32_t cursor;
    int32_t help_id;
    uint32_t flags;
    int32_t event_id;
    MouseHandler* handler;
    uint32_t extra_data;
};

GAUGE_LAYOUT(MouseRect, kind, 0);
GAUGE_LAYOUT(MouseRect, x, 4);
GAUGE_LAYOUT(MouseRect, height, 16);
GAUGE_LAYOUT(MouseRect, cursor, 20);
GAUGE_LAYOUT(MouseRect, help_id, 24);
GAUGE_LAYOUT(MouseRect, flags, 28);
GAUGE_LAYOUT(MouseRect, event_id, 32);
GAUGE_LAYOUT(MouseRect, handler, 36);
GAUGE_LAYOUT(MouseRect, extra_data, 40);
GAUGE_SIZE(MouseRect, 44);

// The record shapes of a list, so a gauge's list reads like its table.
constexpr MouseRect mouse_parent(int32_t x, int32_t y, int32_t w, int32_t h, int32_t help_id) {
    return {.kind = kMouseParent, .x = x, .y = y, .width = w, .height = h, .cursor = kCursorNone, .help_id = help_id};
}
constexpr MouseRect mouse_child(int32_t x, int32_t y, int32_t w, int32_t h, int32_t cursor, uint32_t flags,
                                MouseHandler* handler) {
    return {.kind = kMouseChild, .x = x, .y = y, .width = w, .height = h, .cursor = cursor, .flags = flags,
            .handler = handler};
}
constexpr MouseRect mouse_end_of_parent = {.kind = kMouseEndOfParent, .cursor = kCursorNone};
constexpr MouseRect mouse_end_of_list = {.kind = kMouseEndOfList, .cursor = kCursorNone};
