#pragma once

#include <SDL_events.h>

#include "engine/input/InputRouter.h"
#include "host/render/GlGraphics.h"

namespace crumb {

/// Passes the mouse and fingers on as touches, and keys by their place on the keyboard. Other events are ignored.
void ForwardInput(const SDL_Event& event, GlGraphics& graphics, InputRouter& input);

}  // namespace crumb
