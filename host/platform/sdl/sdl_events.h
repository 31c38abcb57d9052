// SDL's events in the platform's neutral form (platform/window.h).
#pragma once

#include <SDL.h>

#include "platform/window.h"

namespace platform {

// Fills `out` from `event`; false for an event the host does not take.
bool translate_event(const SDL_Event& event, Event& out);

} // namespace platform
