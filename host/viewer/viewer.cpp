/*
 * Runs one viewing session from start to end and turns the exceptions caught here into a line on
 * `errors` and exit status 1.
 */
#include "viewer/viewer.h"

#include <stdexcept>

#include "core/gauge_fault.h"
#include "core/host_error.h"
#include "viewer/view_session.h"

namespace viewer {

int run_view(const ViewOptions& options, std::ostream& errors) {
    try {
        ViewSession session(options, errors, [] { return platform::open_window_system(); });
        session.run();
        return 0;
    } catch (const core::GaugeFault& e) {
        errors << "panelhost view: " << e.what() << '\n';
    } catch (const core::HostError& e) {
        errors << e.what() << '\n';
    } catch (const std::runtime_error& e) {
        errors << "panelhost view: " << e.what() << '\n';
    }
    // Reached only from a handler, when the session is already destroyed.
    return 1;
}

} // namespace viewer
