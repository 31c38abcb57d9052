// One engine: its throttle lever and the four quantities the engine gauges
// show. Each quantity is linear in the lever between idle and full thrust and
// follows a lever movement with its own spool lag.
#pragma once

#include <cstdint>

namespace sim {

struct EngineReadings {
    double n1_percent;
    double n2_percent;
    double tgt_degrees;
    double epr;
};

class Engine {
public:
    static constexpr double lever_idle = 0.0;
    static constexpr double lever_full = 16383.0;

    // Settled at the lever's steady state, as if it had run there a while.
    explicit Engine(double lever);

    static EngineReadings steady_state(double lever);

    void set_lever(double position); // held to idle..full
    double lever() const { return lever_; }
    const EngineReadings& readings() const { return readings_; }

    // 0 at idle N1, 1 at full N1.
    double thrust_fraction() const;

    void advance(double seconds);

private:
    double lever_;
    EngineReadings readings_;
};

} // namespace sim
