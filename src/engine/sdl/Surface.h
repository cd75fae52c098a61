#pragma once

#include "engine/Bitmap.h"
#include "engine/sdl/SdlPointer.h"

#include <SDL.h>

namespace quimbo {

using Surface = SdlPointer<SDL_Surface, SDL_FreeSurface>;

inline int pitchOf(const Bitmap& bitmap) {
    return bitmap.width * int(sizeof(Colour));
}

/// A surface that borrows the bitmap's pixels, for SDL to read.
inline Surface borrowedSurface(const Bitmap& bitmap) {
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Colour*>(bitmap.pixels.data()), bitmap.width,
                                                      bitmap.height, 32, pitchOf(bitmap),
                                                      SDL_PIXELFORMAT_RGBA32));
}

} // namespace quimbo
