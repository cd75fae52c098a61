/*
 * Remembers for each finger the object that was hit when it came down, and takes later events to
 * that object and up through its ancestors. Targets are held weakly: one that has died or left the
 * stage gets nothing.
 */
#include "engine/TouchRouter.h"

#include "engine/Sprite.h"

namespace quimbo {
namespace {

void bubble(DisplayObject& target, const Touch& touch) {
    // The chain is fixed first: a handler may take any part of it off the stage.
    std::vector<std::shared_ptr<DisplayObject>> chain;
    for (DisplayObject* object = &target; object; object = object->parent())
        chain.push_back(object->shared_from_this());
    for (const auto& object : chain)
        object->onTouch.dispatch(touch);
}

} // namespace

void TouchRouter::route(DisplayObject& root, int fingerId, TouchPhase phase, Point position) {
    if (phase == TouchPhase::Began) {
        DisplayObject* hit = root.hitTest(position);
        // A miss is stored too, with an empty target. The fresh entry also clears an earlier
        // interruption and makes the first movement zero.
        fingers_[fingerId] = {hit ? hit->weak_from_this() : std::weak_ptr<DisplayObject>(), position};
    }
    const auto found = fingers_.find(fingerId);
    if (found == fingers_.end()) return;

    Finger& finger = found->second;
    if (finger.interrupted) {
        if (phase == TouchPhase::Moved) return;
        // An interrupted finger's moves are swallowed, and its end is reported here.
        position = Touch::nowhere;
    }
    finger.moving = phase == TouchPhase::Moved;
    const auto moving =
        std::ranges::count_if(fingers_, [](const auto& entry) { return entry.second.moving; });
    const Touch touch{phase, position, position - finger.position, static_cast<int>(moving)};
    const auto target = finger.target.lock();
    finger.position = position;
    // Erased before any handler runs; `finger` must not be used from here on.
    if (phase == TouchPhase::Ended) fingers_.erase(found);
    if (target && target->onStage()) bubble(*target, touch);
}

void TouchRouter::interrupt() {
    for (auto& [id, finger] : fingers_) {
        finger.interrupted = true;
        finger.moving = false;
    }
}

} // namespace quimbo
