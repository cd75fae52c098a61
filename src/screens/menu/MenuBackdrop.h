#pragma once

#include "engine/Sprite.h"

namespace quimbo {

/// Sky, sun, jungle and logo, laid out for the way that the screen is held. Gives the logo.
DisplayObject& addMenuBackdrop(Sprite& menu);

} // namespace quimbo
