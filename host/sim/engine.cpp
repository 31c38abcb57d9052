#include "engine.h"

#include <algorithm>
#include <cmath>

namespace sim {

namespace {

// Idle and full-thrust values of one quantity and the time constant with
// which it follows the lever (after one time constant 63 % of a step is done).
struct SpoolRule {
    double idle;
    double full;
    double time_constant_s;

    double at(double lever_fraction) const { return idle + (full - idle) * lever_fraction; }
};

constexpr SpoolRule n1_rule = {.idle = 22.0, .full = 100.0, .time_constant_s = 2.0};
constexpr SpoolRule n2_rule = {.idle = 60.0, .full = 100.0, .time_constant_s = 1.5};
// Full thrust stays just under the TGT tape's red mark at 800 degrees.
constexpr SpoolRule tgt_rule = {.idle = 450.0, .full = 790.0, .time_constant_s = 2.5};
constexpr SpoolRule epr_rule = {.idle = 1.0, .full = 1.65, .time_constant_s = 2.0};

// Exact first-order lag, so the result does not depend on how time is sliced.
double follow(double value, double target, const SpoolRule& rule, double seconds) {
    return target + (value - target) * std::exp(-seconds / rule.time_constant_s);
}

} // namespace

Engine::Engine(double lever) : lever_(std::clamp(lever, lever_idle, lever_full)), readings_(steady_state(lever_)) {}

EngineReadings Engine::steady_state(double lever) {
    double f = std::clamp(lever, lever_idle, lever_full) / lever_full;
    return {.n1_percent = n1_rule.at(f), .n2_percent = n2_rule.at(f), .tgt_degrees = tgt_rule.at(f), .epr = epr_rule.at(f)};
}

void Engine::set_lever(double position) { lever_ = std::clamp(position, lever_idle, lever_full); }

double Engine::thrust_fraction() const {
    return std::clamp((readings_.n1_percent - n1_rule.idle) / (n1_rule.full - n1_rule.idle), 0.0, 1.0);
}

void Engine::advance(double seconds) {
    EngineReadings target = steady_state(lever_);
    readings_ = {
        .n1_percent = follow(readings_.n1_percent, target.n1_percent, n1_rule, seconds),
        .n2_percent = follow(readings_.n2_percent, target.n2_percent, n2_rule, seconds),
        .tgt_degrees = follow(readings_.tgt_degrees, target.tgt_degrees, tgt_rule, seconds),
        .epr = follow(readings_.epr, target.epr, epr_rule, seconds),
    };
}

} // namespace sim
