#pragma once

#include "engine/sdl/StageInWindow.h"

#include <SDL.h>

namespace quimbo {

class Engine;

/// Hands the event to the engine, in the stage's coordinates, when it is one of the left mouse button or
/// of a finger.
void forwardTouch(const SDL_Event& event, Engine& engine, const StageInWindow& stage);

} // namespace quimbo
