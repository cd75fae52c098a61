#pragma once

#include "engine/Sprite.h"
#include "engine/Texture.h"

namespace quimbo {

/// Starts decoding the backdrop's pictures. Hold the result until the menu is up.
std::vector<Texture> prefetchMenuBackdrop();

/// Sky, sun, jungle and logo, laid out for the way that the screen is held. Gives the logo.
DisplayObject& addMenuBackdrop(Sprite& menu);

} // namespace quimbo
