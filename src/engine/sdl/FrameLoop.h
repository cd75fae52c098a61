#pragma once

#include <SDL.h>

#include <chrono>
#include <optional>

namespace quimbo {

class Engine;
class SdlRenderer;

/// Feeds the engine time and events and draws its frames, as seldom as the player can't tell.
class FrameLoop {
public:
    FrameLoop(Engine& engine, SdlRenderer& renderer) : engine_(engine), renderer_(renderer) {}

    /// Returns when the game has exited.
    void run();

private:
    using Clock = std::chrono::steady_clock;

    void handle(const SDL_Event& event);
    void handle(const SDL_WindowEvent& event);
    void tidyHeap(Clock::time_point now, bool pictureChanges);
    void rest(Clock::time_point frameStart, bool pictureChanges) const;

    Engine& engine_;
    SdlRenderer& renderer_;
    Clock::time_point lastEvent_ = Clock::now();
    std::optional<Clock::time_point> tidyAt_;
};

} // namespace quimbo
