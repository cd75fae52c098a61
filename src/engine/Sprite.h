#pragma once

#include "engine/DisplayObject.h"

namespace quimbo {

/// A container. Later children lie above earlier ones, and its size is that of the box round them.
class Sprite : public DisplayObject {
public:
    using Children = std::vector<std::shared_ptr<DisplayObject>>;

    ~Sprite() override;

    /// Makes a child and puts it on top. The reference is good until the child is removed.
    template <class T, class... Args>
    T& add(Args&&... args) {
        const auto child = std::make_shared<T>(std::forward<Args>(args)...);
        addChild(child);
        return *child;
    }

    /// Puts an object on top, taking it from where it was.
    void addChild(const std::shared_ptr<DisplayObject>& child) { addChildAt(child, children_.size()); }
    void addChild(DisplayObject& child) { addChild(child.shared_from_this()); }
    void addChildAt(const std::shared_ptr<DisplayObject>& child, std::size_t index);

    const Children& children() const { return children_; }
    void disposeChildren();

    Rect localBounds() const override;
    Rect inkBounds() const override;

protected:
    DisplayObject* hitTestLocal(Point local) override;
    void drawContent(DrawList& list, const Matrix& toStage, double stageAlpha) override;
    void endTies() override;

private:
    friend class DisplayObject;

    Rect unitedBounds(Rect (DisplayObject::*ofChild)() const) const;

    std::shared_ptr<DisplayObject> release(DisplayObject& child);

    Children children_;
};

} // namespace quimbo
