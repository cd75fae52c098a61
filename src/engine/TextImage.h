#pragma once

#include "engine/DisplayObject.h"
#include "engine/TextPainter.h"
#include "engine/Texture.h"

namespace quimbo {

/// A text as a picture. It is painted when it is first drawn, as finely as its size on the stage asks,
/// so it stays sharp however it is scaled and costs nothing while nobody looks.
class TextImage : public DisplayObject {
public:
    /// Shows a text in the middle of a field. The first field sets the picture's size; later ones are
    /// stretched into it.
    void show(std::string text, TextLayout layout, const TextPaint& paint, Size field);

    /// Frees the pixels; they are painted again when they are next needed.
    void releaseTexture() { texture_ = {}; }

    Rect localBounds() const override { return {0, 0, size_.width, size_.height}; }
    Rect inkBounds() const override;
    std::optional<Description> describe() const override { return Description{true, text_}; }

protected:
    void drawContent(DrawList& list, const Matrix& toStage, double stageAlpha) override;

private:
    Size inkSize(const TextLayout& layout) const;
    void makeTexture(const TextLayout& layout, double density);

    std::string text_;
    std::optional<TextLayout> layout_;
    TextPaint paint_;
    Size field_;
    Size size_;
    Texture texture_;
    double density_ = 1;
};

} // namespace quimbo
