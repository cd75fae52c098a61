/*
 * Draws one texture stretched over a box whose size is fixed at construction.
 */
#include "engine/Image.h"

#include "engine/AssetManager.h"
#include "engine/DrawList.h"
#include "engine/Runtime.h"

namespace quimbo {

// The size is read from the member, as the parameter has been moved from; texture_ must therefore
// stay declared before size_.
Image::Image(Texture texture) : texture_(std::move(texture)), size_(texture_.region.size()) {}

Image::Image(std::string_view textureName) : Image(assets().getTexture(textureName)) {}

void Image::setTexture(std::string_view textureName) {
    setTexture(assets().getTexture(textureName));
}

void Image::drawContent(DrawList& list, const Matrix& toStage, double stageAlpha) {
    list.add(texture_, localBounds(), toStage, stageAlpha);
}

} // namespace quimbo
