#pragma once

#include <SDL.h>

namespace quimbo {

class Engine;

/// Hands the event to the engine when it is one of the left mouse button or of a finger.
void forwardTouch(const SDL_Event& event, Engine& engine);

} // namespace quimbo
