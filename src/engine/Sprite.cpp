/*
 * Keeps an ordered list of shared children, each pointing back to its parent, and answers for
 * bounds, hits and drawing by asking them in turn. Adding a child first takes it out of its old
 * parent's list. List order is depth, so drawing runs forwards and hit testing backwards.
 */
#include "engine/Sprite.h"

namespace quimbo {

Sprite::~Sprite() {
    // A child that is also held elsewhere may outlive the sprite and must not keep a dangling
    // parent.
    for (const auto& child : children_)
        child->parent_ = nullptr;
}

void Sprite::addChildAt(const std::shared_ptr<DisplayObject>& child, std::size_t index) {
    // The argument may be the very pointer that the old parent is about to let go.
    auto moved = child->parent_ ? child->parent_->release(*child) : child;
    moved->parent_ = this;
    // The index is clamped after the release, which may have shortened this very list: with three
    // children, moving one to index 3 puts it at 2.
    children_.insert(children_.begin() + std::min(index, children_.size()), std::move(moved));
}

std::shared_ptr<DisplayObject> Sprite::release(DisplayObject& child) {
    const auto found = std::ranges::find(children_, &child, [](const auto& held) { return held.get(); });
    // Moved out before the erase, so the child lives on even when the list held the last
    // reference.
    auto released = std::move(*found);
    children_.erase(found);
    child.parent_ = nullptr;
    return released;
}

void Sprite::disposeChildren() {
    while (!children_.empty())
        children_.back()->dispose();
}

Rect Sprite::localBounds() const {
    return unitedBounds(&DisplayObject::localBounds);
}

Rect Sprite::inkBounds() const {
    return unitedBounds(&DisplayObject::inkBounds);
}

Rect Sprite::unitedBounds(Rect (DisplayObject::*ofChild)() const) const {
    std::optional<Rect> all;
    for (const auto& child : children_) {
        const Rect box = child->transform().apply(((*child).*ofChild)());
        // An empty box is left out, or its bare position would stretch the union.
        if (box.width > 0 || box.height > 0) all = all ? all->united(box) : box;
    }
    return all.value_or(Rect{});
}

DisplayObject* Sprite::hitTestLocal(Point local) {
    for (auto child = children_.rbegin(); child != children_.rend(); ++child)
        if (DisplayObject* hit = (*child)->hitTest(local)) return hit;
    return nullptr;
}

void Sprite::drawContent(DrawList& list, const Matrix& toStage, double stageAlpha) {
    for (const auto& child : children_)
        child->draw(list, toStage, stageAlpha);
}

void Sprite::endTies() {
    DisplayObject::endTies();
    for (const auto& child : children_)
        child->endTies();
}

} // namespace quimbo
