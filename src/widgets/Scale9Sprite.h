#pragma once

#include "engine/DisplayObject.h"
#include "engine/Texture.h"

namespace quimbo {

/// A picture cut into 3 x 3 slices by a centre rectangle. Its width and height are in its own units:
/// they stretch the middle slices, never go below the end slices, and leave the scale alone.
class Scale9Sprite : public DisplayObject {
public:
    Scale9Sprite(Texture texture, const Rect& centre);

    double width() const override { return size_.width; }
    double height() const override { return size_.height; }
    void setWidth(double value) override;
    void setHeight(double value) override;

    Rect localBounds() const override { return {0, 0, size_.width, size_.height}; }
    std::optional<Description> describe() const override { return Description{false, texture_.name}; }

protected:
    void drawContent(DrawList& list, const Matrix& toStage, double stageAlpha) override;

private:
    Texture texture_;
    Rect centre_;
    Size size_;
};

} // namespace quimbo
