#pragma once

#include "engine/DisplayObject.h"
#include "engine/Texture.h"

#include <string_view>

namespace quimbo {

/// A picture as large as its first texture.
class Image : public DisplayObject {
public:
    explicit Image(Texture texture);

    /// With the asset manager's texture of that name.
    explicit Image(std::string_view textureName);

    const Texture& texture() const { return texture_; }

    /// The picture keeps its size and place: the new texture is stretched into them.
    void setTexture(Texture texture) { texture_ = std::move(texture); }
    void setTexture(std::string_view textureName);

    Rect localBounds() const override { return {0, 0, size_.width, size_.height}; }
    std::optional<Description> describe() const override { return Description{false, texture_.name}; }

protected:
    void drawContent(DrawList& list, const Matrix& toStage, double stageAlpha) override;

private:
    Texture texture_;
    Size size_;
};

} // namespace quimbo
