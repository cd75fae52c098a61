#pragma once

#include "engine/DrawList.h"
#include "engine/sdl/SdlPointer.h"

#include <SDL.h>

namespace quimbo {

/// Draws the stage into a window, as large as fits with its proportions kept.
class SdlRenderer {
public:
    SdlRenderer(SDL_Window& window, Size stageSize);
    ~SdlRenderer();

    /// Draws the frame, unless it is the one on show or some of its pictures are still being decoded.
    void present(const DrawList& list);

    /// The window's contents are gone: the next frame must be drawn even if nothing has changed.
    void invalidate() { shown_.reset(); }

private:
    SDL_Texture* textureOf(Sheet& sheet);
    void drawBatch(std::span<const Quad> batch);

    SdlPointer<SDL_Renderer, SDL_DestroyRenderer> renderer_;
    std::optional<std::vector<Quad>> shown_;
    std::vector<SDL_Vertex> vertices_;
};

} // namespace quimbo
