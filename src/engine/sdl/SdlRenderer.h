#pragma once

#include "engine/DrawList.h"
#include "engine/sdl/SdlPointer.h"
#include "engine/sdl/StageInWindow.h"

#include <SDL.h>

namespace quimbo {

/// Draws the stage into a window, as large as fits with its proportions kept.
class SdlRenderer {
public:
    SdlRenderer(SDL_Window& window, Size stageSize);
    ~SdlRenderer();

    /// Draws the frame, unless it is the one on show or some of its pictures are still being decoded.
    /// False when it is the one on show.
    bool present(const DrawList& list);

    /// The window's contents are gone: the next frame must be drawn even if nothing has changed.
    void invalidate() { shown_.reset(); }

    /// Where the stage lies in the window, in the coordinates that the mouse and the fingers are given in.
    StageInWindow stageForPointer() const;

    /// There is no GPU. Pixels are dear then, but the last frame stays in the buffer, so only the part
    /// that changed is drawn again.
    bool inSoftware() const { return inSoftware_; }

private:
    SDL_Texture* textureOf(Sheet& sheet);
    void followTheWindow();
    void clearBars();
    Rect clearAll();
    Rect clearPart(const Rect& changed);
    void drawBatch(std::span<const Quad> batch, const Rect& area);

    SDL_Window& window_;
    SdlPointer<SDL_Renderer, SDL_DestroyRenderer> renderer_;
    Rect stage_;
    StageInWindow inWindow_;
    bool inSoftware_ = false;
    std::optional<std::vector<Quad>> shown_;
    std::vector<SDL_Vertex> vertices_;
};

} // namespace quimbo
