// Records a live session as a scenario script that `panelhost run` replays
// without the aircraft model: the gauges loaded at their panel sizes, each
// frame's changed variables as `set` lines, every press, repeat, drag and
// release at the gauge's own points, `update` lines for the frames (a run of
// frames with nothing between them is one `update N`), the key events each
// gesture sent, and at the end what every element showed in the last frame
// and, from finish(), every gauge's picture. The key events the pilot's own
// keys sent are comments: the replay has no pilot.
//
// The script is kept in memory while the session runs and written whole by
// finish(); replaying it with the same modules passes.
#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "live/panel_observer.h"
#include "live/panel_pointer.h"

namespace live {

class SessionRecorder : public PanelObserver {
public:
    // `gauges` in load order, each loaded and at its display size, of every
    // window; `source` names what was recorded (the panel file) in the
    // script's first lines. Each placement is loaded under a name of its own:
    // the module's file name, then NAME_2, NAME_3 for its further placements.
    SessionRecorder(std::span<const PlacedGauge> gauges, const std::string& source);

    void frame_starting(const core::Panel& panel) override;
    void frame_ended() override;
    void key_event(const core::KeyEvent& event) override;
    void pilot_key_event(const core::KeyEvent& event) override;
    void pressed(const core::Gauge& gauge, int32_t x, int32_t y) override;
    void grabbed(const core::Gauge& gauge, int32_t x, int32_t y) override;
    void repeated(const core::Gauge& gauge) override;
    void dragged(const core::Gauge& gauge, int32_t x, int32_t y) override;
    void released(const core::Gauge& gauge) override;
    void reloaded(const core::Gauge& old_gauge, const core::Gauge& new_gauge) override;
    // A comment naming it and its failure, after the frame it failed in.
    void stopped(const core::Gauge& gauge) override;

    // The whole script: what was recorded, then the last frame's expectations
    // for `gauges` and the key events not yet checked; with a picture prefix
    // also an `expect picture PREFIX.PLACEMENT.png` per gauge.
    std::string script(std::span<const PlacedGauge> gauges, const std::string& picture_prefix = "");
    // Every gauge's picture beside `path` (for session.scn and KORVAP.gau,
    // session.KORVAP.gau.png), then script() with their checks, written to
    // `path` through a temporary file beside it (write_recording).
    void finish(const std::string& path, std::span<const PlacedGauge> gauges);
    // After a gauge faulted: what was recorded up to the fault, the frame it
    // faulted in included, and `why` as the last line, without expectations,
    // so that a replay runs into the same fault at the same line.
    void finish_after_fault(const std::string& path, const std::string& why);

private:
    void line(const std::string& text);
    void target(const core::Gauge& gauge); // `use` it if later lines are not already for it
    void check_events();
    void load(const core::Gauge& gauge);
    std::string picture_name(const std::string& prefix, const core::Gauge& gauge) const;

    std::ostringstream lines_;
    std::map<int32_t, double> written_; // each variable's value as the script last set it
    int64_t frames_ = 0;                // frames since the last line was written
    bool in_frame_ = false;             // between frame_starting and frame_ended
    const core::Gauge* target_ = nullptr;
    std::vector<core::KeyEvent> unchecked_;
    std::map<const core::Gauge*, std::string> names_; // each placement's name in the script
    std::vector<std::string> after_frame_; // lines to write after the frame in progress
};

// Writes a recording to `path`; when that fails, to NAME-DATE-TIME.scn in
// the temporary folder, and throws HostError naming the failure and where
// the recording went, so that a session is never lost unsaid.
void write_recording(const std::string& path, const std::string& text);

} // namespace live
