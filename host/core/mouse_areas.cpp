/*
 * Builds a tree of absolute boxes from a module's flat mouse list and answers which child, help id
 * or parent lies under a point. The constructor walks the list once with a stack of open parents,
 * adding each box to the innermost one. The three queries test the outermost box first and then
 * descend through a recursive helper. The tree keeps pointers to the module's records, so the list
 * must outlive it.
 */
#include "core/mouse_areas.h"

#include <string>

#include "core/host_error.h"
#include "core/module.h"

namespace core {
namespace {

// `record` counts from 0 in the code and from 1 in the message: index 0 is reported as record 1.
[[noreturn]] void fail(int record, const std::string& what) {
    throw HostError("mouse list record " + std::to_string(record + 1) + ": " + what);
}

// Gives `area` its absolute box, refusing one beyond kMaxArtCoordinate.
void place(MouseArea& area, int record, int64_t x, int64_t y, int32_t width, int32_t height) {
    // The position comes in 64 bits, so parent plus offset cannot overflow before this test; the
    // casts below rely on it. The message shows the record's own numbers, which are relative to
    // its parent.
    if (!within_art_reach(x) || !within_art_reach(y) || !within_art_reach(width) || !within_art_reach(height))
        fail(record, "box (" + std::to_string(area.rect->x) + ", " + std::to_string(area.rect->y) + ", " +
                         std::to_string(area.rect->width) + ", " + std::to_string(area.rect->height) +
                         ") lies beyond " + std::to_string(kMaxArtCoordinate) + " pixels of the gauge");
    area.x = static_cast<int32_t>(x);
    area.y = static_cast<int32_t>(y);
    area.width = width;
    area.height = height;
}

// Goes depth first in list order. A parent that holds the point but has no child there does not
// end the search: the siblings after it are still tried.
const MouseArea* find_child(const MouseArea& parent, int32_t px, int32_t py) {
    for (const MouseArea& item : parent.children) {
        if (!item.contains(px, py)) continue;
        if (item.is_child()) return &item;
        if (const MouseArea* found = find_child(item, px, py)) return found;
    }
    return nullptr;
}

int32_t find_help(const MouseArea& parent, int32_t px, int32_t py, int32_t outer_help) {
    // An id of 0 means none and inherits the outer one: with 7 outside and 0 inside the answer is
    // 7, with 12 inside it is 12.
    int32_t help = parent.rect->help_id != 0 ? parent.rect->help_id : outer_help;
    for (const MouseArea& item : parent.children)
        if (!item.is_child() && item.contains(px, py)) return find_help(item, px, py, help);
    return help;
}

const MouseArea* find_parent(const MouseArea& parent, int32_t px, int32_t py) {
    // Unlike find_child, this settles on the first nested parent that holds the point and does not
    // come back to try later siblings.
    for (const MouseArea& item : parent.children)
        if (!item.is_child() && item.contains(px, py)) return find_parent(item, px, py);
    return &parent;
}

} // namespace

MouseAreas::MouseAreas(const MouseRect* list, Size background) {
    if (list == nullptr) fail(0, "list is null");
    if (list[0].kind != kMouseParent) fail(0, "kind " + std::to_string(list[0].kind) + ", expected an outermost parent");
    outermost_.rect = &list[0];
    // Only an all-zero box takes the background's size; a box with just its width and height zero
    // but an offset stays empty.
    bool whole = list[0].x == 0 && list[0].y == 0 && list[0].width == 0 && list[0].height == 0;
    place(outermost_, 0, list[0].x, list[0].y, whole ? background.width : list[0].width,
          whole ? background.height : list[0].height);

    // The pointers stay valid because only the innermost open parent's children can grow; the
    // vector holding an open parent does not change until that parent is closed.
    std::vector<MouseArea*> open = {&outermost_};
    for (int i = 1;; ++i) {
        if (i == kMaxMouseRects) fail(i, "no end of list within " + std::to_string(i) + " records");
        const MouseRect& rect = list[i];
        switch (rect.kind) {
        case kMouseParent:
        case kMouseChild: {
            if (open.empty()) fail(i, "lies outside the outermost parent");
            MouseArea* parent = open.back();
            MouseArea area;
            area.rect = &rect;
            // Offsets are relative to the parent's absolute corner: a record at 5 inside a parent
            // at 100 lands at 105.
            place(area, i, int64_t{parent->x} + rect.x, int64_t{parent->y} + rect.y, rect.width, rect.height);
            parent->children.push_back(std::move(area));
            if (rect.kind == kMouseParent) open.push_back(&parent->children.back());
            break;
        }
        case kMouseEndOfParent:
            if (open.empty()) fail(i, "end of parent without an open parent");
            // Closing the outermost parent empties the stack, after which only the end of the list
            // is accepted.
            open.pop_back();
            break;
        case kMouseEndOfList:
            if (!open.empty()) fail(i, "end of list with " + std::to_string(open.size()) + " parent(s) still open");
            return;
        default:
            fail(i, "unknown kind " + std::to_string(rect.kind));
        }
    }
}

const MouseArea* MouseAreas::child_at(int32_t px, int32_t py) const {
    return outermost_.contains(px, py) ? find_child(outermost_, px, py) : nullptr;
}

int32_t MouseAreas::help_at(int32_t px, int32_t py) const {
    return outermost_.contains(px, py) ? find_help(outermost_, px, py, 0) : 0;
}

const MouseArea* MouseAreas::parent_at(int32_t px, int32_t py) const {
    return outermost_.contains(px, py) ? find_parent(outermost_, px, py) : nullptr;
}

} // namespace core
