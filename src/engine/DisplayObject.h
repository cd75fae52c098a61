#pragma once

#include "engine/Matrix.h"
#include "engine/Signal.h"
#include "engine/Touch.h"

#include <string>

namespace quimbo {

class DrawList;
class Sprite;

/// A node of the display tree. Its parent owns it: make one with `Sprite::add` or `std::make_shared`.
class DisplayObject : public Owner, public std::enable_shared_from_this<DisplayObject> {
public:
    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    double rotation = 0; ///< Radians, clockwise, about the pivot.
    Point pivot;         ///< The own point that lies at (x, y).
    double alpha = 1;
    bool visible = true;
    bool touchable = true;
    Signal<const Touch&> onTouch;

    DisplayObject() { ++liveCount_; }
    ~DisplayObject() override { --liveCount_; }
    static int liveCount() { return liveCount_; }

    Sprite* parent() const { return parent_; }
    bool onStage() const;

    /// Takes it off its parent. It lives at least until the running event has been handled, so a
    /// screen may close itself in its own handler. Hold a `shared_ptr` to put it back later.
    void removeFromParent();

    /// `removeFromParent`, and every listener, tween and delayed call of it and its children ends now.
    void dispose();
    bool disposed() const { return disposed_; }

    /// The box round what it shows: in its own, its parent's and the stage's coordinates.
    virtual Rect localBounds() const = 0;
    Rect bounds() const { return transform().apply(localBounds()); }
    Rect stageBounds() const { return stageTransform().apply(localBounds()); }
    /// The part of `localBounds` that it paints: a text's picture has clear sides that layouts count on.
    virtual Rect inkBounds() const { return localBounds(); }

    Matrix transform() const;
    Matrix stageTransform() const;
    Point toLocal(Point onStage) const;

    /// Sizes are set through the scale, along the object's own axes, however it is turned.
    virtual double width() const { return localBounds().width * scaleX; }
    virtual double height() const { return localBounds().height * scaleY; }
    virtual void setWidth(double value);
    virtual void setHeight(double value);

    // Layout, in the parent's coordinates. Size first, then place: `fitWidth(200).centreOn(middle)`.
    DisplayObject& setScale(double value);
    DisplayObject& setSize(double newWidth, double newHeight);
    DisplayObject& fitWidth(double value);  ///< This wide, with its proportions kept.
    DisplayObject& fitHeight(double value); ///< This high, with its proportions kept.
    DisplayObject& fitWithin(Size box);     ///< As large as the box holds, with its proportions kept.
    DisplayObject& moveTo(double newX, double newY);
    DisplayObject& place(Anchor own, Point target); ///< Moves that point of its bounds onto the target.
    DisplayObject& centreOn(Point target) { return place(anchor::centre, target); }
    DisplayObject& cover(const Rect& area);

    /// The topmost visible and touchable picture under a point of the parent's coordinates.
    DisplayObject* hitTest(Point inParent);

    void draw(DrawList& list, const Matrix& parentToStage, double parentAlpha);

    /// What a picture shows, for tools that read the scene. A container has no description of its own.
    struct Description {
        bool isText = false;
        std::string content; ///< The text, or the texture's name.
    };
    virtual std::optional<Description> describe() const { return std::nullopt; }

protected:
    virtual DisplayObject* hitTestLocal(Point local);
    virtual void drawContent(DrawList& list, const Matrix& toStage, double stageAlpha) = 0;
    virtual void endTies();

private:
    friend class Sprite;

    static inline int liveCount_ = 0;
    Sprite* parent_ = nullptr;
    bool disposed_ = false;
};

} // namespace quimbo
