/*
 * Composes the strip's text from the live panel, the failure set and three stored strings. The
 * setters only store; text() joins the strings afresh on each call, but rebuilds the second line
 * and the event lines only when a remembered snapshot or event total no longer matches. It returns
 * a reference to a member, so a later call changes what an earlier caller holds.
 */
#include "viewer/strip_text.h"

#include <cmath>
#include <cstdio>

#include "core/number_text.h"
#include "live/hover_text.h"
#include "viewer/key_bindings.h"

namespace viewer {

std::string active_failures(const core::ActiveFailures& failures) {
    std::string keys;
    for (int32_t key : kFailureKeys)
        if (failures.is_active(key)) {
            if (!keys.empty()) keys += ' ';
            keys += std::to_string(key);
        }
    return keys.empty() ? "none" : keys;
}

void StripText::set_left_out(const std::vector<panel_file::Warning>& warnings, const std::string& panel_path) {
    left_out_.clear();
    for (const panel_file::Warning& w : warnings) {
        std::string warning = w.text;
        if (warning.starts_with(panel_path + ":")) warning = "line " + warning.substr(panel_path.size() + 1);
        left_out_ += (left_out_.empty() ? "left out: " : "; ") + warning;
    }
}

void StripText::set_hover(const live::PointerHover& hover) {
    hover_ = live::hover_text(hover);
    if (hover.gauge != nullptr) left_out_.clear(); // seen: the pointer is on the panel
}

std::string StripText::held() const {
    std::string text;
    for (auto [id, value] : live_.held_variables())
        text += (text.empty() ? "" : ", ") + core::hex(id) + " " + core::format_float(value);
    return text;
}

const StatusText& StripText::text(bool night) {
    text_.hover.clear();
    for (const std::string* part : {&left_out_, &hover_, &notice_})
        if (!part->empty()) text_.hover += (text_.hover.empty() ? "" : "   |   ") + *part;
    const sim::FlightPath& path = live_.model().flight_path();
    // Figures are rounded before they are compared, so 1000.2 ft moving to 1000.4 ft stays 1000
    // and the line is not rewritten.
    ModesShown modes{night,
                     failures_.is_active(1),
                     failures_.is_active(2),
                     live_.paused(),
                     std::lround(path.altitude_ft),
                     std::lround(path.ias_kt),
                     std::lround(path.vertical_speed_fpm),
                     live_.held_variables().empty() ? std::string() : held()};
    if (!modes_shown_ || !(modes == *modes_shown_)) {
        char line[512];
        std::string tools = std::string(modes.paused ? "PAUSED   " : "") +
                            (modes.held.empty() ? "" : "held: " + modes.held + "   ");
        // A line past 511 characters is cut at its end, so a long list of held variables shortens
        // the key legend first.
        std::snprintf(line, sizeof line, "%s%s   failures: %s   aircraft %ld ft %ld kt %+ld fpm   keys: %s",
                      tools.c_str(), night ? "night" : "day", active_failures(failures_).c_str(), modes.altitude,
                      modes.speed, modes.climb, strip_key_legend().c_str());
        text_.modes = line;
        modes_shown_ = std::move(modes);
    }
    if (live_.readout().total() != described_events_) {
        described_events_ = live_.readout().total();
        const auto& entries = live_.readout().entries();
        text_.events.clear();
        // Walked backwards to put the newest event first.
        for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry)
            text_.events.push_back(live::describe(*entry));
    }
    return text_;
}

} // namespace viewer
