/*
 * Keeps the shown windows' numbers in one list, bottom first, whose front entry, the main window,
 * is never moved or removed.
 */
#include "viewer/window_stack.h"

#include <algorithm>

namespace viewer {

void WindowStack::put_on_top(int number) {
    if (number == order_.front()) return;
    // Taken out first so that no number stands twice: raising 2 in 1 2 3 gives 1 3 2.
    remove(number);
    order_.push_back(number);
}

void WindowStack::remove(int number) {
    if (number == order_.front()) return;
    order_.erase(std::remove(order_.begin(), order_.end(), number), order_.end());
}

bool WindowStack::on_top(int number, const std::function<platform::Rect(int)>& box_of) const {
    auto at = std::find(order_.begin(), order_.end(), number);
    if (at == order_.end()) return false;
    platform::Rect box = box_of(number);
    return std::none_of(at + 1, order_.end(), [&](int above) { return platform::overlap(box, box_of(above)); });
}

} // namespace viewer
