#include "busy_inputs.h"

namespace bench {
namespace {

// Step n of a walk from `low` to `high` and back, `steps` steps each way.
double to_and_fro(int64_t n, double low, double high, int64_t steps) {
    int64_t k = n % (2 * steps);
    if (k > steps) k = 2 * steps - k;
    return low + (high - low) * static_cast<double>(k) / static_cast<double>(steps);
}

// Host units of the engine variables.
double spool_units(double percent) { return percent * 16384 / 100; }
double tgt_units(double degrees) { return degrees * 16384 / 860; }
double pressure_ratio_units(double ratio) { return ratio * 65536 / 6.4; }

} // namespace

BusyInputs::BusyInputs(BundledPanel& panel)
    : panel_(panel),
      knobs_{
          {&panel.gauge("KORVAP"), 50 + 49, 71 + 16},   // IAS knob, right half
          {&panel.gauge("KORVAP"), 225 + 49, 76 + 16},  // HDG knob, right half
          {&panel.gauge("KORVAP"), 385 + 49, 77 + 16},  // ALT knob, right half
          {&panel.gauge("KORVAP"), 478 + 26, 50 + 45},  // V/S wheel, lower half
          {&panel.gauge("KORVcrs"), 0 + 51, 72 + 20},   // course knob, right half
      } {}

void BusyInputs::step() {
    core::VariableStore& v = panel_.panel().variables();
    int64_t n = frame_++;
    bool on = n % 2 == 1;

    // Guidance panel: the four windows, in IAS mode, and every light.
    v.set(0x6D, to_and_fro(n, 0, 41000, 410));     // ALT window
    v.set(0x6B, to_and_fro(n, 1, 360, 359));       // HDG window
    v.set(0x78, to_and_fro(n, -4000, 4000, 80));   // V/S window
    v.set(0x74, to_and_fro(n, 100, 340, 240));     // IAS/M window
    v.set(0x76, to_and_fro(n, 0.30, 0.84, 54));
    for (int32_t light : {0x67, 0x72, 0x68, 0x6C, 0x6A, 0x69, 0x7B, 0x71, 0x70}) v.set(light, on);
    v.set(0x73, 1); // IAS SELECT on: its light follows AP (0x67)

    // Engine display and standby indicator: every tape and readout of both engines.
    for (int32_t engine : {0, 0x23}) {
        double lag = engine ? 3 : 0; // engine 2 a little behind engine 1
        v.set(0x87 + engine, spool_units(to_and_fro(n + 3 * engine, 30 + lag, 100, 70)));  // N1
        v.set(0x88 + engine, spool_units(to_and_fro(n + 5 * engine, 20 + lag, 100, 80)));  // N2
        v.set(0x8E + engine, pressure_ratio_units(to_and_fro(n + engine, 0.80, 1.70, 90))); // EPR
        v.set(0x90 + engine, tgt_units(to_and_fro(n + 7 * engine, 200, 950, 75)));          // TGT
    }
    v.set(0x155, to_and_fro(n, -56, 40, 96));            // SAT
    v.set(0x15E, to_and_fro(n, -40, 56, 96) / 256);      // TAT over 256

    // Course window and both throttle levers.
    v.set(0x2D, to_and_fro(n, 1, 360, 359));
    v.set(0x80, to_and_fro(n, 0, 16384, 82));
    v.set(0xA3, to_and_fro(n + 20, 0, 16384, 82));

    for (const Knob& knob : knobs_) panel_.click(*knob.gauge, knob.x, knob.y);
    panel_.panel().events().clear();
}

} // namespace bench
