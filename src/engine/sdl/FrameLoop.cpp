/*
 * Runs the game on one thread: each round advances the engine by the time since the last, handles
 * waiting events, draws, perhaps returns freed memory, and then rests. How long it rests depends
 * on recent events, on whether the picture changed and on whether the engine is active.
 */
#include "engine/sdl/FrameLoop.h"

#include "engine/Engine.h"
#include "engine/Heap.h"
#include "engine/sdl/Input.h"
#include "engine/sdl/SdlRenderer.h"

#include <thread>

namespace quimbo {
namespace {

using namespace std::chrono_literals;

constexpr auto framePeriod = 16667us;
constexpr auto stillPeriod = 100ms;
constexpr auto minimisedPeriod = 1000ms;
constexpr auto tidyPeriod = 200ms;
constexpr auto startUpTime = 600ms;

/// What the player has set going is over by then; what still moves is a hint or an ornament.
constexpr auto attentionSpan = 3s;

} // namespace

void FrameLoop::run() {
    // The first tidying waits for this time even if the picture changes earlier.
    tidyAt_ = Clock::now() + startUpTime;
    for (auto lastFrame = Clock::now(); !engine_.exited();) {
        const auto frameStart = Clock::now();
        engine_.advance(std::chrono::duration_cast<GameTime>(frameStart - lastFrame));
        lastFrame = frameStart;
        for (SDL_Event event; SDL_PollEvent(&event);)
            handle(event);
        // An event may have ended the game, and then no further frame is drawn.
        if (engine_.exited()) return;
        // An inactive engine isn't drawn and counts as unchanged.
        const bool pictureChanges = engine_.active() && renderer_.present(engine_.drawList());
        tidyHeap(frameStart, pictureChanges);
        rest(frameStart, pictureChanges);
    }
}

void FrameLoop::tidyHeap(Clock::time_point now, bool pictureChanges) {
    // A date already set isn't pushed back, so steady animation is still tidied about every 200
    // ms, while a still picture sets no new date.
    if (pictureChanges && !tidyAt_) tidyAt_ = now + tidyPeriod;
    if (!tidyAt_ || now < *tidyAt_) return;
    tidyAt_.reset();
    returnFreedMemory();
}

void FrameLoop::rest(Clock::time_point frameStart, bool pictureChanges) const {
    const bool attended = frameStart - lastEvent_ < attentionSpan;
    if (engine_.active() && attended) return std::this_thread::sleep_until(frameStart + framePeriod);
    // Unattended animation in software drops to one frame in 2 * 16667 = 33334 microseconds.
    // Counting from the frame's start takes the work done out of the rest.
    if (pictureChanges)
        return std::this_thread::sleep_until(frameStart + framePeriod * (renderer_.inSoftware() ? 2 : 1));
    // With a null event SDL leaves what arrives in the queue, where the poll in `run` finds it. An
    // event ends this wait early.
    SDL_WaitEventTimeout(nullptr, int((engine_.active() ? stillPeriod : minimisedPeriod).count()));
}

void FrameLoop::handle(const SDL_Event& event) {
    // Any event counts as attention, those of the window included.
    lastEvent_ = Clock::now();
    switch (event.type) {
    case SDL_QUIT: return engine_.exit(); // SIGINT and SIGTERM arrive as this too.
    case SDL_WINDOWEVENT: return handle(event.window);
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET: renderer_.invalidate(); return engine_.loseContext();
    default: return forwardTouch(event, engine_, renderer_.stageForPointer());
    }
}

void FrameLoop::handle(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED: return engine_.deactivate();
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: renderer_.invalidate(); return engine_.activate();
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED: return renderer_.invalidate();
    default: return;
    }
}

} // namespace quimbo
