// The variable panel beside the gauges (key V): one line per simulator
// variable the gauges read, with its number, the host's name, its value now
// and the gauges that read it; the lines of the gauge under the pointer stand
// out. A line is selected with the mouse or the arrow keys; typing a number
// and Enter sets it, Esc leaves the entry; + and - nudge it; H holds it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "live/variable_list.h"
#include "platform/text.h"
#include "render/pixel_target.h"
#include "render/text_box.h"

namespace viewer {

class VariablePanel {
public:
    explicit VariablePanel(platform::TextEngine& fonts) : fonts_(fonts) {}

    static constexpr int kWidth = 580;
    static constexpr int kLineHeight = 16;

    bool shown() const { return shown_; }
    void toggle() {
        shown_ = !shown_;
        painted_.clear(); // shown again, it is painted afresh
    }

    // The lines to show and act on, fresh each frame.
    void set_lines(std::vector<live::VariableLine> lines);
    const live::VariableLine* selected() const;

    void move_selection(int by);
    void select_row(int y); // a click at height y of the panel

    // The entry: a number being typed for the selected line.
    bool editing() const { return editing_; }
    void start_entry() { editing_ = selected() != nullptr; entry_.clear(); }
    void type(char c);
    void erase();           // Backspace
    void leave_entry() { editing_ = false; entry_.clear(); }
    // Enter: the value typed, if it reads as a number; the entry ends either way.
    std::optional<double> take_entry();
    const std::string& entry() const { return entry_; }

    // Paints `target` from its (0, 0) to (kWidth, height).
    void draw(render::PixelTarget& target, int32_t height, const core::Gauge* under_pointer);
    // The same for the window's picture, which keeps what was painted: only
    // the rows whose text or colours changed since the last call are painted
    // again (everything when `whole`, the picture having been painted over).
    // The box holding the rows painted; empty when none was.
    render::PixelBox draw_changes(render::PixelTarget& target, int32_t height, const core::Gauge* under_pointer,
                                  bool whole);

private:
    // What one row of the panel shows.
    struct Row {
        std::array<std::string, 5> texts;
        render::Rgb colour = 0, background = 0;
        bool operator==(const Row&) const = default;
    };

    void keep_selection_visible(int rows);
    // Every row a panel of `height` shows, the header first.
    std::vector<Row> rows(int32_t height, const core::Gauge* under_pointer);
    std::vector<render::TextBox>& row_boxes(size_t row);
    void draw_row(render::PixelTarget& target, size_t row, const Row& shown);
    void paint_all(render::PixelTarget& target, int32_t height, const std::vector<Row>& shown);

    platform::TextEngine& fonts_;
    std::vector<std::vector<render::TextBox>> rows_; // the header's, then each line's, by column
    bool shown_ = false;
    std::vector<live::VariableLine> lines_;
    int32_t selected_id_ = 0; // follows the variable, not the row, as lines come and go
    int first_row_ = 0;       // scrolled to
    int visible_rows_ = 1;
    bool editing_ = false;
    std::string entry_;
    std::vector<Row> painted_; // by row, as draw_changes last left the window's picture
};

} // namespace viewer
