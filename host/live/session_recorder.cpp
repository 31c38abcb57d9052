#include "live/session_recorder.h"

#include <cmath>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <utility>

#include "core/host_error.h"
#include "core/number_text.h"
#include "core/panel.h"
#include "live/replace_file.h"
#include "platform/file_names.h"
#include "platform/text.h"
#include "render/gauge_picture.h"

namespace live {
namespace {

std::string module_file(const core::Gauge& gauge) {
    return platform::file_name(platform::file_path(gauge.module().path()).filename());
}

// NAME-YYYYMMDD-HHMMSS.scn, for the recording meant for PATH.
std::string fallback_name(const std::string& path) {
    std::filesystem::path meant = platform::file_path(path);
    std::string stem = meant.has_stem() ? platform::file_name(meant.stem()) : "session";
    char stamp[32];
    std::time_t now = std::time(nullptr);
    std::strftime(stamp, sizeof stamp, "-%Y%m%d-%H%M%S.scn", std::localtime(&now));
    return stem + stamp;
}


// A text as the script language quotes it, or nothing for one that cannot be
// written on one line.
bool quoted(const char* text, std::string& out) {
    out = "\"";
    for (const char* c = text; *c != '\0'; ++c) {
        if (*c == '\n' || *c == '\r') return false;
        if (*c == '"' || *c == '\\') out += '\\';
        out += *c;
    }
    out += '"';
    return true;
}

// What a gauge showed, checked first, so a replay that draws something else
// fails at its picture: the texts (which also let the picture check compare
// them by their colours, as any platform rasterises them).
void expect_text(std::ostream& out, const core::PlacedElement& e) {
    if (e.kind != kString) return;
    std::string text;
    if (quoted(e.text_data(), text)) out << "expect text " << e.index << ' ' << text << '\n';
    else out << "# element " << e.index << "'s text holds a line break and is not checked\n";
}

// What each element computed from its variables.
void expect_values(std::ostream& out, const core::PlacedElement& e) {
    std::string n = std::to_string(e.index);
    switch (e.kind) {
    case kString:
        out << "expect value " << n << ' ' << core::format_float(e.string_value) << '\n';
        break;
    case kIcon:
        out << "expect value " << n << ' ' << core::format_float(e.value_x) << '\n';
        out << "expect image " << n << ' ' << e.shown_resource_id() << '\n';
        break;
    case kMovingImage:
        out << "expect value " << n << " x " << core::format_float(e.value_x) << '\n';
        out << "expect value " << n << " y " << core::format_float(e.value_y) << '\n';
        out << "expect offset " << n << " x " << core::format_float(e.offset_x) << '\n';
        out << "expect offset " << n << " y " << core::format_float(e.offset_y) << '\n';
        break;
    case kSlider:
        out << "expect value " << n << " x " << core::format_float(e.value_x) << '\n';
        out << "expect value " << n << " y " << core::format_float(e.value_y) << '\n';
        out << "expect position " << n << " x " << core::format_float(e.slider_x) << '\n';
        out << "expect position " << n << " y " << core::format_float(e.slider_y) << '\n';
        break;
    case kStaticImage: break;
    }
}

// The gauge as the replay draws it: with no failure key active.
void write_gauge_picture(const std::string& path, const core::Gauge& gauge, platform::TextEngine& fonts) {
    core::ActiveFailures& failures = gauge.panel().failures();
    core::ActiveFailures active = std::exchange(failures, {});
    render::PixelImage drawn = render::gauge_picture(gauge, fonts);
    failures = active;
    // Written beside and renamed into place, as the script is.
    render::write_picture(path + ".part", drawn);
    std::error_code renamed;
    std::filesystem::rename(platform::file_path(path + ".part"), platform::file_path(path), renamed);
    if (renamed) throw core::HostError(path + ": cannot write the PNG: " + renamed.message());
}

} // namespace

SessionRecorder::SessionRecorder(std::span<const PlacedGauge> gauges, const std::string& source) {
    lines_ << "# A session of the live panel " << source << ", recorded by panelhost view.\n"
           << "# Replay: panelhost run --modules GAUGES_FOLDER THIS_FILE\n";
    std::map<std::string, int> placed_before; // by module file
    for (const PlacedGauge& placed : gauges) {
        std::string name = module_file(*placed.gauge);
        if (int n = ++placed_before[name]; n > 1) name.append("_").append(std::to_string(n));
        names_[placed.gauge] = name;
        load(*placed.gauge);
    }
}

// `load MODULE[!GAUGE] WIDTH HEIGHT [as NAME]`: the gauge named where the
// module has several, the placement where it is not the module's first.
void SessionRecorder::load(const core::Gauge& gauge) {
    core::Size size = gauge.display_size();
    std::string module = module_file(gauge), name = names_.at(&gauge);
    lines_ << "load " << module << (gauge.module().gauges().size() > 1 ? "!" + std::string(gauge.name()) : "") << ' '
           << size.width << ' ' << size.height << (name == module ? "" : " as " + name) << "  # " << gauge.name()
           << '\n';
    target_ = &gauge;
}

// Frames waiting to be written go first, as one `update N`.
void SessionRecorder::line(const std::string& text) {
    if (frames_ > 0) lines_ << (frames_ == 1 ? std::string("update") : "update " + std::to_string(frames_)) << '\n';
    frames_ = 0;
    lines_ << text << '\n';
}

void SessionRecorder::target(const core::Gauge& gauge) {
    if (target_ == &gauge) return;
    line("use " + names_.at(&gauge));
    target_ = &gauge;
}

void SessionRecorder::frame_starting(const core::Panel& panel) {
    in_frame_ = true;
    std::map<int32_t, double> now(panel.variables().all().begin(), panel.variables().all().end());
    for (auto [id, value] : now) {
        auto written = written_.find(id);
        // Compared by bits' meaning, so a NaN that stays NaN is written once.
        if (written != written_.end() &&
            (written->second == value || (std::isnan(written->second) && std::isnan(value))))
            continue;
        line("set " + core::hex(id) + ' ' + core::format_float(value));
        written_[id] = value;
    }
}

void SessionRecorder::frame_ended() {
    in_frame_ = false;
    ++frames_;
    for (const std::string& text : after_frame_) line(text);
    after_frame_.clear();
}

void SessionRecorder::key_event(const core::KeyEvent& event) { unchecked_.push_back(event); }

// The model's answer reaches the script as the next frame's `set` lines; the
// event itself is only noted, since no gauge sends it in the replay.
void SessionRecorder::pilot_key_event(const core::KeyEvent& event) {
    line("# the pilot's key sent " + core::hex(event.id) + '=' + std::to_string(event.value));
}

void SessionRecorder::check_events() {
    if (unchecked_.empty()) return;
    std::string text = "expect events";
    for (const core::KeyEvent& e : unchecked_) text += ' ' + core::hex(e.id) + '=' + std::to_string(e.value);
    line(text);
    unchecked_.clear();
}

void SessionRecorder::pressed(const core::Gauge& gauge, int32_t x, int32_t y) {
    target(gauge);
    line("press " + std::to_string(x) + ' ' + std::to_string(y));
}

void SessionRecorder::grabbed(const core::Gauge& gauge, int32_t x, int32_t y) {
    target(gauge);
    line("grab " + std::to_string(x) + ' ' + std::to_string(y));
}

void SessionRecorder::repeated(const core::Gauge& gauge) {
    target(gauge);
    line("repeat");
}

void SessionRecorder::dragged(const core::Gauge& gauge, int32_t x, int32_t y) {
    target(gauge);
    line("drag " + std::to_string(x) + ' ' + std::to_string(y));
}

void SessionRecorder::released(const core::Gauge& gauge) {
    target(gauge);
    line("release");
    check_events();
}

// A load forgets the events logged so far: those sent before it are checked
// first. The new gauge takes the old one's placement name.
void SessionRecorder::reloaded(const core::Gauge& old_gauge, const core::Gauge& new_gauge) {
    check_events();
    auto placed = names_.extract(&old_gauge);
    placed.key() = &new_gauge;
    names_.insert(std::move(placed));
    line("# " + std::string(new_gauge.name()) + " was reloaded here");
    load(new_gauge);
}

// A replay fails at the line before the comment, as the session did.
void SessionRecorder::stopped(const core::Gauge& gauge) {
    std::string text = "# " + std::string(gauge.name()) + " stopped after the line above: " + gauge.last_failure();
    if (in_frame_) after_frame_.push_back(text);
    else line(text);
}

std::string SessionRecorder::picture_name(const std::string& prefix, const core::Gauge& gauge) const {
    return prefix + "." + names_.at(&gauge) + ".png";
}

std::string SessionRecorder::script(std::span<const PlacedGauge> gauges, const std::string& picture_prefix) {
    check_events();
    line("# what the last frame showed");
    std::ostringstream out;
    out << lines_.str();
    for (const PlacedGauge& placed : gauges) {
        out << "use " << names_.at(placed.gauge) << "  # " << placed.gauge->name() << '\n';
        for (const core::PlacedElement& e : placed.gauge->elements()) expect_text(out, e);
        if (!picture_prefix.empty()) out << "expect picture " << picture_name(picture_prefix, *placed.gauge) << '\n';
        for (const core::PlacedElement& e : placed.gauge->elements()) expect_values(out, e);
    }
    return out.str();
}

void SessionRecorder::finish_after_fault(const std::string& path, const std::string& why) {
    if (in_frame_) ++frames_;
    check_events();
    line("# the session ended here: " + why);
    write_recording(path, lines_.str());
}

// The pictures first, so that the script never names one that is not there;
// when one cannot be written the script goes without pictures and then the
// failure is thrown.
void SessionRecorder::finish(const std::string& path, std::span<const PlacedGauge> gauges) {
    std::filesystem::path script_path = platform::file_path(path);
    std::string prefix = script_path.has_stem() ? platform::file_name(script_path.stem()) : "session";
    std::string folder = platform::file_name(script_path.parent_path());
    std::string failed;
    try {
        platform::TextEngine fonts(platform::default_font_folder(), std::cerr);
        for (const PlacedGauge& placed : gauges) {
            std::string name = picture_name(prefix, *placed.gauge);
            write_gauge_picture(folder.empty() ? name : platform::joined(folder, name), *placed.gauge, fonts);
        }
    } catch (const core::HostError& e) {
        failed = e.what();
    }
    write_recording(path, script(gauges, failed.empty() ? prefix : ""));
    if (!failed.empty()) throw core::HostError(failed + "; the recording was written without its pictures");
}

void write_recording(const std::string& path, const std::string& text) {
    auto write = [&](std::ostream& out) { out << text; };
    try {
        replace_file(path, write);
    } catch (const core::HostError& e) {
        // The folder went away or filled up during the session: the session
        // is kept in the temporary folder instead, and the line says where.
        std::error_code error;
        std::filesystem::path temp = std::filesystem::temp_directory_path(error);
        std::string fallback = platform::joined(platform::file_name(temp), fallback_name(path));
        try {
            if (error) throw core::HostError("no temporary folder: " + error.message());
            replace_file(fallback, write);
        } catch (const core::HostError& also) {
            throw core::HostError(std::string(e.what()) + "; the recording is lost: " + also.what());
        }
        throw core::HostError(std::string(e.what()) + "; the recording was written to " + fallback + " instead");
    }
}

} // namespace live
