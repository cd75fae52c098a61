/*
 * Turns touches on a picture into clicks: a press shows the lit texture, and a release brings the
 * idle one back and runs the action if it ended inside. Blinking is a chain of delayed calls in
 * which `blink` and `blinkFromLit` schedule each other. `blink_` holds the one pending step, so a
 * press or a new blink can cancel it.
 */
#include "widgets/ImageButton.h"

#include "core/Game.h"
#include "engine/Scheduler.h"
#include "sounds/SoundEffectManager.h"

namespace quimbo {
namespace {

constexpr double idleSeconds = 1;
constexpr double litSeconds = 0.25;

} // namespace

Rect aimedMiddle(const Rect& picture) {
    constexpr double margin = 0.125;
    return {picture.x + margin * picture.width, picture.y + margin * picture.height,
            (1 - 2 * margin) * picture.width, (1 - 2 * margin) * picture.height};
}

ImageButton::ImageButton(std::string_view name, Action action)
    : ImageButton(std::string(name) + "_OFF", std::string(name) + "_ON", std::move(action)) {}

// The base `Image` is initialised before `idle_`, so it reads the name before that is moved away.
ImageButton::ImageButton(std::string idle, std::string pressed, Action action)
    : Image(idle), idle_(std::move(idle)), pressed_(std::move(pressed)), action_(std::move(action)) {
    onTouch.add(*this, [this](const Touch& touch) { handle(touch); });
}

void ImageButton::handle(const Touch& touch) {
    if (enabled && !enabled()) return;
    if (touch.phase == TouchPhase::Began) {
        stopBlinking();
        setTexture(pressed_);
    } else if (touch.phase == TouchPhase::Ended) {
        playEffect(clickSound);
        setTexture(idle_);
        // Worked out before the action runs, because the action may move or dispose of the button.
        // `onRelease` is dispatched afterwards only if the button is still in use.
        const bool inside = Game::ifIn(touch.position, *this);
        if (inside && action_) action_();
        if (!disposed()) onRelease.dispatch(inside);
    }
}

DisplayObject* ImageButton::hitTestLocal(Point local) {
    const DisplayObject* neighbour = yieldsTo_;
    const Point onStage = stageTransform().apply(local);
    if (neighbour && neighbour->visible && aimedMiddle(neighbour->stageBounds()).contains(onStage) &&
        !aimedMiddle(stageBounds()).contains(onStage))
        return nullptr;
    return Image::hitTestLocal(local);
}

void ImageButton::setIdle(std::string texture) {
    idle_ = std::move(texture);
    setTexture(idle_);
}

void ImageButton::blink(int times) {
    stopBlinking();
    setTexture(idle_);
    // With `times` 2 it goes idle, lit, idle, lit and ends in `blink(0)`, which stays idle and
    // schedules nothing. `forever` is passed on without being counted down.
    if (times != 0) blink_ = delayedCall(*this, idleSeconds, [this, times] { blinkFromLit(times); });
}

void ImageButton::blinkFromLit(int times) {
    stopBlinking();
    setTexture(pressed_);
    blink_ = delayedCall(*this, litSeconds, [this, times] { blink(times == forever ? forever : times - 1); });
}

Handle onTap(DisplayObject& target, std::function<void()> action, std::string_view clickSound) {
    // `clickSound` is kept as a view, so its characters must outlive the listener.
    return target.onTouch.add(target, [&target, action = std::move(action), clickSound](const Touch& touch) {
        if (touch.phase != TouchPhase::Ended) return;
        playEffect(clickSound);
        if (Game::ifIn(touch.position, target)) action();
    });
}

} // namespace quimbo
