// The engine display's elements, defined by concept in readouts.cpp and
// tapes.cpp and put in drawing order by engine_display.cpp.
#pragma once

#include "gauge_header.h"

extern StringElement sat_readout, tat_readout, epr_readout_engine1, epr_readout_engine2;
extern MovingImageElement n1_tape_engine2, n1_tape_engine1, n2_tape_engine2, n2_tape_engine1;
extern MovingImageElement tgt_tape_engine2, tgt_tape_engine1, epr_tape_engine2, epr_tape_engine1;
