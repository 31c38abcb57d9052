// A plain-text picture of a live panel's state, one fact per line, for tests
// that drive the real window and for anyone asking the viewer what it shows:
//   gauge NAME panel X Y W H background W H
//   stopped NAME: LINE      (a gauge the host calls no more, the failure's line; no elements follow)
//   element NAME N string value V returned R text "TEXT"
//   element NAME N icon value V image ID
//   element NAME N moving value VX VY offset OX OY      (strip offsets, bitmap pixels)
//   element NAME N slider value VX VY position PX PY    (bitmap pixels)
//   element NAME 0 static
//   var 0xID VALUE
//   event 0xID NAME = VALUE: what it moved   (the readout, oldest first)
#pragma once

#include <ostream>
#include <span>

#include "live/live_panel.h"
#include "live/panel_pointer.h"

namespace live {

void write_state(std::ostream& out, LivePanel& live, std::span<const PlacedGauge> gauges);

} // namespace live
