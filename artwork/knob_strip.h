// A knob's strip of twelve square frames and its mask, as the knob images show
// them: frame k, on pure black that the image's transparency leaves undrawn,
// is the knob turned k x 30 degrees clockwise from 12 o'clock; the mask is the
// uniform window one frame wide.
#pragma once

#include <cairo.h>

constexpr int kKnobFrameSize = 33;
constexpr int kKnobFrames = 12;

// Draws a gauge's own knob, turned to frame `k`, centred on (cx, cy).
using KnobFrame = void (*)(cairo_t* cr, double cx, double cy, int k);

// A new canvas with the twelve frames side by side; the caller destroys it.
cairo_t* new_knob_strip(KnobFrame frame);
cairo_t* new_knob_mask();

// Frame k's white pointer: a round-capped stroke `width` wide along the
// pointer's direction, from radius `from` to radius `to`.
void knob_pointer(cairo_t* cr, double cx, double cy, int k, double from, double to, double width);
