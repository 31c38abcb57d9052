// The processor time the host's own process has used, all its threads, in
// user and system mode together: getrusage (posix), GetProcessTimes (win32).
// The viewer reports it so that a benchmark can tell what share of a core the
// live panel costs.
#pragma once

namespace platform {

// Seconds since the process started; 0 if the system cannot tell.
double process_cpu_seconds();

} // namespace platform
