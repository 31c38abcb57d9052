// What the strip says about the control under the pointer: the gauge's name
// and the host's help text for the innermost area that has one ("KORVAP:
// Heading knob"), or the author's where the module's names file gives one
// (live/author_names.h). A control whose own area carries no help id is named by the
// host after its parent's text ("KORVAP: Flight guidance panel, IAS/Mach
// select (SEL)"), so every control the pilot can click says what it is.
#pragma once

#include <string>

#include "live/panel_pointer.h"

namespace live {

// Empty outside every gauge.
std::string hover_text(const PointerHover& hover);

} // namespace live
