#include "engine/sdl/Input.h"

#include "engine/Engine.h"

namespace quimbo {

void forwardTouch(const SDL_Event& event, Engine& engine) {
    constexpr int mouseId = -1;
    const auto button = [&](TouchPhase phase) {
        if (event.button.button == SDL_BUTTON_LEFT)
            engine.touch(mouseId, phase, {double(event.button.x), double(event.button.y)});
    };
    const auto finger = [&](TouchPhase phase) {
        const Size stage = engine.platform().stageSize;
        engine.touch(int(event.tfinger.fingerId & 0x7FFFFFFF), phase,
                     {event.tfinger.x * stage.width, event.tfinger.y * stage.height});
    };
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN: return button(TouchPhase::Began);
    case SDL_MOUSEBUTTONUP: return button(TouchPhase::Ended);
    case SDL_MOUSEMOTION:
        return engine.touch(mouseId, TouchPhase::Moved, {double(event.motion.x), double(event.motion.y)});
    case SDL_FINGERDOWN: return finger(TouchPhase::Began);
    case SDL_FINGERMOTION: return finger(TouchPhase::Moved);
    case SDL_FINGERUP: return finger(TouchPhase::Ended);
    default: return;
    }
}

} // namespace quimbo
