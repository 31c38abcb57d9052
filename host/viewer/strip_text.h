// What the strip says: its first line the gauges left out (until the pointer
// first comes onto the panel), the control under the pointer and the
// viewer's notice; its second line the model's pause and held variables,
// day or night, the active failure keys, the aircraft's altitude, speed and
// climb and the key legend; then the last key events, newest first.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/active_failures.h"
#include "live/live_panel.h"
#include "live/panel_pointer.h"
#include "panel_file/panel_file.h"
#include "viewer/status_strip.h"

namespace viewer {

// The failure keys the viewer switches (keys 1 and 2).
inline constexpr int32_t kFailureKeys[] = {1, 2};

// "1 2", or "none".
std::string active_failures(const core::ActiveFailures& failures);

class StripText {
public:
    StripText(const live::LivePanel& live, const core::ActiveFailures& failures) : live_(live), failures_(failures) {}

    // The notice of gauges left out ("PANEL:LINE: reason" each, the panel
    // file being the window's title, so written by its line).
    void set_left_out(const std::vector<panel_file::Warning>& warnings, const std::string& panel_path);
    // The line for the gauge and area under the pointer, in any window.
    void set_hover(const live::PointerHover& hover);
    void set_notice(std::string notice) { notice_ = std::move(notice); }
    const std::string& notice() const { return notice_; }

    // The strip's text now, updated in place: the event lines are described
    // again only when the readout took a new event and the second line only
    // when what it shows changed, so that a frame in which nothing happens
    // builds next to nothing.
    const StatusText& text(bool night);

private:
    std::string held() const;

    const live::LivePanel& live_;
    const core::ActiveFailures& failures_;
    std::string left_out_, hover_, notice_;
    StatusText text_;
    uint64_t described_events_ = 0; // the readout's total when text_.events was made
    // What the second line shows, so it is written again only when that changes.
    struct ModesShown {
        bool night = false, failure_1 = false, failure_2 = false, paused = false;
        long altitude = 0, speed = 0, climb = 0;
        std::string held;
        bool operator==(const ModesShown&) const = default;
    };
    std::optional<ModesShown> modes_shown_;
};

} // namespace viewer
