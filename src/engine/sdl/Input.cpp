/*
 * Turns SDL's mouse and finger events into engine touches in stage coordinates, with the mouse as
 * one more finger.
 */
#include "engine/sdl/Input.h"

#include "engine/Engine.h"
#include "engine/Runtime.h"

namespace quimbo {

void forwardTouch(const SDL_Event& event, Engine& engine, const StageInWindow& stage) {
    constexpr int mouseId = -1;
    const auto button = [&](TouchPhase phase) {
        // Only a press is refused outside the stage; a release there still goes through, so a drag
        // can end.
        const Point position = stage.toStage({double(event.button.x), double(event.button.y)});
        // What juts out into the bars of a resized window is not drawn there, and no dim covers it.
        if (phase == TouchPhase::Began && !wholeStage().contains(position)) return;
        if (event.button.button == SDL_BUTTON_LEFT) engine.touch(mouseId, phase, position);
    };
    const auto finger = [&](TouchPhase phase) {
        // SDL gives finger positions as fractions of the window. The mask keeps the id from being
        // negative, so it can't collide with `mouseId`.
        engine.touch(int(event.tfinger.fingerId & 0x7FFFFFFF), phase,
                     stage.toStage(stage.window().at({event.tfinger.x, event.tfinger.y})));
    };
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN: return button(TouchPhase::Began);
    case SDL_MOUSEBUTTONUP: return button(TouchPhase::Ended);
    case SDL_MOUSEMOTION:
        // Sent with no button held too: `TouchRouter::route` ignores moves of an id that isn't
        // down.
        return engine.touch(mouseId, TouchPhase::Moved,
                            stage.toStage({double(event.motion.x), double(event.motion.y)}));
    case SDL_FINGERDOWN: return finger(TouchPhase::Began);
    case SDL_FINGERMOTION: return finger(TouchPhase::Moved);
    case SDL_FINGERUP: return finger(TouchPhase::Ended);
    default: return;
    }
}

} // namespace quimbo
