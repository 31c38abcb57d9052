/*
 * Holds the variable lines, the selection and the number being typed, and paints them as rows of
 * text. rows() turns the visible slice of lines into plain Row values, which draw() paints
 * outright and draw_changes() first compares with those it painted last. The selection is a
 * variable's id, looked up again at each use. Building the rows also scrolls, and select_row()
 * reads that scroll position to map a click to a line.
 */
#include "viewer/variable_panel.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "core/number_text.h"
#include "core/text_encoding.h"

namespace viewer {
namespace {

constexpr int kHeaderRows = 1;
constexpr render::Rgb kBackground = 0x17171A;
constexpr uint32_t kTextLeftVCentred = 0x24; // DrawText: DT_SINGLELINE | DT_VCENTER, left

int index_of(const std::vector<live::VariableLine>& lines, int32_t id) {
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i].id == id) return static_cast<int>(i);
    return -1;
}

bool reads(const live::VariableLine& line, const core::Gauge* gauge) {
    return gauge != nullptr && std::find(line.readers.begin(), line.readers.end(), gauge) != line.readers.end();
}

// The columns of a line, each a text box sized for its characters, so that
// every column is drawn in the same size of the fixed-width face.
constexpr int32_t kCharacterWidth = 7;
struct Column {
    int32_t x, characters;
};
// Left edge and character count of each column. A box must end before the next begins: the first
// runs from 8 to 8 + 7 * 7 = 57, short of 64, and the last ends at 565, inside kWidth.
constexpr Column kColumns[] = {{8, 7}, {64, 23}, {232, 12}, {320, 1}, {334, 33}};
constexpr size_t kColumnCount = sizeof kColumns / sizeof kColumns[0];

} // namespace

void VariablePanel::set_lines(std::vector<live::VariableLine> lines) {
    lines_ = std::move(lines);
    // The selected variable is gone: the first line takes over, and the entry is dropped so that a
    // half-typed number cannot land on another variable.
    if (index_of(lines_, selected_id_) < 0) {
        selected_id_ = lines_.empty() ? 0 : lines_.front().id;
        leave_entry();
    }
}

// The pointer is into lines_, so it must not be kept across set_lines().
const live::VariableLine* VariablePanel::selected() const {
    int i = index_of(lines_, selected_id_);
    return i < 0 ? nullptr : &lines_[static_cast<size_t>(i)];
}

void VariablePanel::move_selection(int by) {
    if (lines_.empty()) return;
    // Stops at either end without wrapping. set_lines() keeps the selected id among the lines, so
    // the index is not -1 here.
    int i = std::clamp(index_of(lines_, selected_id_) + by, 0, static_cast<int>(lines_.size()) - 1);
    selected_id_ = lines_[static_cast<size_t>(i)].id;
    leave_entry();
}

void VariablePanel::select_row(int y) {
    int row = y / kLineHeight - kHeaderRows;
    if (row < 0) return;
    size_t i = static_cast<size_t>(first_row_ + row);
    if (i >= lines_.size()) return;
    selected_id_ = lines_[i].id;
    leave_entry();
}

void VariablePanel::type(char c) {
    if (!editing_) start_entry();
    // start_entry() leaves editing_ false when nothing is selected, hence the second test.
    // Characters past the 24th are dropped.
    if (editing_ && entry_.size() < 24) entry_ += c;
}

void VariablePanel::erase() {
    if (!entry_.empty()) entry_.pop_back();
}

std::optional<double> VariablePanel::take_entry() {
    double value = 0;
    // Must come before leave_entry(), which clears both the flag and the text read here.
    bool ok = editing_ && core::parse_float(entry_, value);
    leave_entry();
    if (!ok) return std::nullopt;
    return value;
}

void VariablePanel::keep_selection_visible(int rows) {
    visible_rows_ = std::max(1, rows);
    int i = std::max(0, index_of(lines_, selected_id_));
    if (i < first_row_) first_row_ = i;
    if (i >= first_row_ + visible_rows_) first_row_ = i - visible_rows_ + 1;
    first_row_ = std::clamp(first_row_, 0, std::max(0, static_cast<int>(lines_.size()) - visible_rows_));
}

// Each row's column boxes, made once.
std::vector<render::TextBox>& VariablePanel::row_boxes(size_t row) {
    // Boxes are added in row order, the current size being the next row's index. Adding a row may
    // move the outer vector, so a returned reference holds only until then.
    while (rows_.size() <= row) {
        auto top = static_cast<int32_t>(rows_.size()) * kLineHeight + 1;
        std::vector<render::TextBox>& boxes = rows_.emplace_back();
        for (const Column& c : kColumns)
            boxes.emplace_back(fonts_, platform::FontRequest{"Courier New"},
                               render::PixelBox{c.x, top, c.characters * kCharacterWidth, kLineHeight - 2},
                               c.characters, kTextLeftVCentred);
    }
    return rows_[row];
}

void VariablePanel::draw_row(render::PixelTarget& target, size_t row, const Row& shown) {
    auto top = static_cast<int32_t>(row) * kLineHeight;
    // Clears the whole row first, since an empty text is skipped below and would leave the old one
    // standing.
    target.fill({0, top, kWidth, kLineHeight}, shown.background);
    std::vector<render::TextBox>& boxes = row_boxes(row);
    for (size_t c = 0; c < kColumnCount; ++c) {
        if (shown.texts[c].empty()) continue;
        boxes[c].lay_out(core::windows_1252_from_utf8(shown.texts[c])); // "×2", an author's names
        boxes[c].draw(target, shown.colour);
    }
}

std::vector<VariablePanel::Row> VariablePanel::rows(int32_t height, const core::Gauge* under_pointer) {
    std::vector<Row> rows{{{"var", "name", "value", "", "read by"}, 0x8C8C99, kBackground}};
    // Must run before the loop, which uses the scroll position and row count it sets. A height of
    // 200 gives 200 / 16 - 1 = 11 rows.
    keep_selection_visible(height / kLineHeight - kHeaderRows);
    for (int row = 0; row < visible_rows_; ++row) {
        size_t i = static_cast<size_t>(first_row_ + row);
        if (i >= lines_.size()) break;
        const live::VariableLine& line = lines_[i];
        bool selected = line.id == selected_id_;
        bool hovered = reads(line, under_pointer);
        char shown[32];
        std::snprintf(shown, sizeof shown, "%.9g", line.value); // nine digits fit the column
        std::string value = selected && editing_ ? entry_ + "_" : shown;
        rows.push_back({{core::hex(line.id), line.name ? line.name : "-", value, line.held ? "H" : "", live::readers_text(line)},
                        hovered ? 0xFFFFB3u : selected ? 0xFFFFFFu : 0xB8B8B8u,
                        selected ? 0x33476Bu : hovered ? 0x2B2B21u : kBackground});
    }
    return rows;
}

void VariablePanel::paint_all(render::PixelTarget& target, int32_t height, const std::vector<Row>& shown) {
    target.fill({0, 0, kWidth, height}, kBackground);
    for (size_t row = 0; row < shown.size(); ++row) draw_row(target, row, shown[row]);
}

void VariablePanel::draw(render::PixelTarget& target, int32_t height, const core::Gauge* under_pointer) {
    paint_all(target, height, rows(height, under_pointer));
}

render::PixelBox VariablePanel::draw_changes(render::PixelTarget& target, int32_t height,
                                             const core::Gauge* under_pointer, bool whole) {
    std::vector<Row> shown = rows(height, under_pointer);
    if (whole) {
        paint_all(target, height, shown);
        painted_ = std::move(shown);
        return {0, 0, kWidth, height};
    }
    // A row past the lines shows the panel's background, as a whole paint leaves it.
    const Row empty{{}, 0, kBackground};
    // Both lists are brought to one length so that vanished lines are cleared: after 12 rows
    // shrink to 9, rows 9 to 11 differ from the empty row and are painted as background.
    size_t count = std::max(shown.size(), painted_.size());
    shown.resize(count, empty);
    painted_.resize(count, empty);
    int32_t first = -1, last = -1;
    for (size_t row = 0; row < count; ++row) {
        if (shown[row] == painted_[row]) continue;
        draw_row(target, row, shown[row]);
        if (first < 0) first = static_cast<int32_t>(row);
        last = static_cast<int32_t>(row);
    }
    painted_ = std::move(shown);
    if (first < 0) return {};
    // One box spans from the first changed row to the last, unchanged ones between included: rows
    // 2 and 5 give a top of 32 and a height of 64.
    return {0, first * kLineHeight, kWidth, (last - first + 1) * kLineHeight};
}

} // namespace viewer
