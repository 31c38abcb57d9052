#include "viewer/view_state.h"

#include <chrono>
#include <iomanip>

#include "core/number_text.h"
#include "live/replace_file.h"
#include "live/state_dump.h"
#include "platform/process_clock.h"
#include "viewer/strip_text.h"

namespace viewer {

// The processor time written is what the session has used outside these
// dumps (a whole paint and a PNG each, tens of milliseconds), so that a
// benchmark reading it twice measures the live panel, not its own readings.
void StateDump::write(const ViewState& state) {
    double dump_started = platform::process_cpu_seconds();
    auto dump_clock = std::chrono::system_clock::now();
    struct Tally { // also when the dump fails
        double started;
        double& total;
        ~Tally() { total += platform::process_cpu_seconds() - started; }
    } tally{dump_started, dumping_cpu_};
    state.main.write_fresh_picture(path_ + ".png", state.night ? render::Lighting::night : render::Lighting::day);
    live::replace_file(path_, [&](std::ostream& out) {
        platform::WindowSize size = state.main.desktop()->size();
        const ViewFit& fit = state.main.fit();
        out << "window " << size.width << ' ' << size.height << '\n';
        out << "fit " << fit.scale << ' ' << fit.x << ' ' << fit.y << ' ' << fit.width << ' ' << fit.height << '\n';
        // Each panel window: NN, shown or hidden, its fit in its desktop window, its title.
        for (const auto& w : state.windows) {
            const ViewFit& f = w->fit();
            out << "panel_window " << w->number() << ' ' << (w->shown() ? "shown" : "hidden") << ' ' << f.scale << ' '
                << f.x << ' ' << f.y << ' ' << f.width << ' ' << f.height << ' ' << w->title() << '\n';
        }
        // Each desktop window open: NN and its client area's box on the screen.
        for (const auto& w : state.windows)
            if (const platform::Window* desktop = w->desktop()) {
                platform::Rect box = desktop->screen_box();
                out << "desktop " << w->number() << ' ' << box.x << ' ' << box.y << ' ' << box.width << ' '
                    << box.height << '\n';
            }
        out << "strip " << state.main.arrangement().strip.height << '\n';
        out << "night " << (state.night ? 1 : 0) << '\n';
        out << "failures " << active_failures(state.failures) << '\n';
        // What the viewer costs: its processor time outside the dumps, the
        // wall clock when this dump began and the time the first frame was
        // shown, in seconds (the clock's from the epoch, as `date +%s.%N` gives them).
        auto seconds = [](std::chrono::system_clock::time_point t) {
            return std::chrono::duration<double>(t.time_since_epoch()).count();
        };
        auto first_shown = state.main.first_shown();
        out << std::fixed << std::setprecision(6) << "cpu " << dump_started - dumping_cpu_ << '\n';
        out << "clock " << seconds(dump_clock) << '\n';
        out << "first_frame " << (first_shown ? seconds(*first_shown) : 0.0) << '\n';
        out << std::defaultfloat;
        out << "paused " << (state.live.paused() ? 1 : 0) << " model_frames " << state.live.model_frames() << '\n';
        for (auto [id, value] : state.live.held_variables()) out << "held " << core::hex(id) << ' ' << value << '\n';
        const VariablePanel& variables = state.main.variables();
        const live::VariableLine* line = variables.selected();
        out << "variables " << (variables.shown() ? 1 : 0) << " selected "
            << (line ? core::hex(line->id) : "none") << '\n';
        out << "notice " << state.notice << '\n';
        for (const auto& w : state.windows) live::write_state(out, state.live, w->layout().gauges);
    });
}

} // namespace viewer
