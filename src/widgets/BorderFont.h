#pragma once

#include "engine/TextImage.h"
#include "widgets/TextStyle.h"

namespace quimbo {

/// An outlined text. A one-line text has 75 clear pixels on each side, and layouts count on them.
/// Both fonts come in one heavy weight, so there is no bold.
class BorderFont : public TextImage {
public:
    BorderFont(std::string text, const TextStyle& style);
    ~BorderFont() override;

    DisplayObject& getImage() { return *this; }

    /// The picture keeps its size and place, so a longer text is drawn narrower. A change is dropped
    /// while textures are being restored.
    void changeTexture(std::string text, const TextColours& colours = {});

    /// Draws a one-line text narrower where its letters, outline included, would be wider than that.
    /// Its height stays, so fit the height first.
    BorderFont& narrowTo(double width);

    void clear() { dispose(); }

    /// Frees the texture of every text that is not on the stage.
    static void clearTextures();

    /// Lays the text out; it is painted when it is first drawn.
    void init();

private:
    std::string _text;
    TextStyle style_;
};

} // namespace quimbo
