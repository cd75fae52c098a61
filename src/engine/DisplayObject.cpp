/*
 * Gives each node of the display tree its place, size, hit test and removal. A node stores
 * position, scale, rotation and pivot, and its matrices are worked out afresh on each call, so
 * changes to the fields need no notice.
 */
#include "engine/DisplayObject.h"

#include "engine/Engine.h"
#include "engine/Sprite.h"

namespace quimbo {

bool DisplayObject::onStage() const {
    const DisplayObject* top = this;
    while (top->parent_)
        top = top->parent_;
    return top == &Engine::current().root();
}

void DisplayObject::removeFromParent() {
    // The parent gives up its ownership here, and the engine holds the object until the event
    // ends, so a handler may remove its own object.
    if (parent_) Engine::current().keepUntilEventEnds(parent_->release(*this));
}

void DisplayObject::dispose() {
    endTies();
    removeFromParent();
}

void DisplayObject::endTies() {
    disposed_ = true;
    cancelAll();
    onTouch.removeAll();
}

Matrix DisplayObject::transform() const {
    Matrix matrix = Matrix::placing({x, y}, scaleX, scaleY, rotation);
    // Finds where the own origin must land for the pivot to lie at (x, y). With x 100, pivot 10
    // and scale 2 it lands at 80, and the pivot at 80 + 20 = 100.
    const Point origin = matrix.apply(pivot * -1);
    matrix.tx = origin.x;
    matrix.ty = origin.y;
    return matrix;
}

Matrix DisplayObject::stageTransform() const {
    return parent_ ? parent_->stageTransform() * transform() : transform();
}

Point DisplayObject::toLocal(Point onStage) const {
    // With no inverse, as at scale 0, the stage point comes back unchanged.
    return stageTransform().inverted().value_or(Matrix{}).apply(onStage);
}

void DisplayObject::setWidth(double value) {
    // An object without width keeps its scale, which avoids a division by zero.
    if (const double own = localBounds().width; own > 0) scaleX = value / own;
}

void DisplayObject::setHeight(double value) {
    if (const double own = localBounds().height; own > 0) scaleY = value / own;
}

DisplayObject& DisplayObject::setScale(double value) {
    scaleX = scaleY = value;
    return *this;
}

DisplayObject& DisplayObject::setSize(double newWidth, double newHeight) {
    setWidth(newWidth);
    setHeight(newHeight);
    return *this;
}

DisplayObject& DisplayObject::fitWidth(double value) {
    DisplayObject::setWidth(value);
    return setScale(scaleX);
}

DisplayObject& DisplayObject::fitHeight(double value) {
    DisplayObject::setHeight(value);
    return setScale(scaleY);
}

DisplayObject& DisplayObject::fitWithin(Size box) {
    fitWidth(box.width);
    // A 100 by 50 picture in a 200 by 80 box first becomes 200 by 100, then 160 by 80.
    return height() > box.height ? fitHeight(box.height) : *this;
}

DisplayObject& DisplayObject::moveTo(double newX, double newY) {
    x = newX;
    y = newY;
    return *this;
}

DisplayObject& DisplayObject::place(Anchor own, Point target) {
    // At (0, 0) the bounds show the anchor's offset from the position, which is then taken from
    // the target.
    moveTo(0, 0);
    const Point position = target - bounds().at(own);
    return moveTo(position.x, position.y);
}

DisplayObject& DisplayObject::cover(const Rect& area) {
    return setSize(area.width, area.height).place(anchor::topLeft, {area.x, area.y});
}

DisplayObject* DisplayObject::hitTest(Point inParent) {
    if (!visible || !touchable) return nullptr;
    const auto fromParent = transform().inverted();
    return fromParent ? hitTestLocal(fromParent->apply(inParent)) : nullptr;
}

DisplayObject* DisplayObject::hitTestLocal(Point local) {
    return localBounds().contains(local) ? this : nullptr;
}

void DisplayObject::draw(DrawList& list, const Matrix& parentToStage, double parentAlpha) {
    if (visible && alpha > 0) drawContent(list, parentToStage * transform(), parentAlpha * alpha);
}

} // namespace quimbo
