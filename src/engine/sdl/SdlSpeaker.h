#pragma once

#include "engine/Speaker.h"

#include <memory>

namespace quimbo {

/// The sound card through SDL_mixer, or a silent speaker when there is none.
std::unique_ptr<Speaker> openSpeaker();

} // namespace quimbo
