#pragma once

#include "engine/Sprite.h"
#include "widgets/TextStyle.h"

namespace quimbo {

class BorderFont;
class Image;

struct LabelStyle {
    int width = 100;
    int height = 40;
    int valueFontSize = 18; ///< Only for a value without a caption.
    std::string_view texture = "hud_ramka1";
    TextColours valueColours; ///< White without an outline when not given.
    /// Its width is a share of the stage's width and its height a share of the stage's height. On a stage of
    /// another shape than the phone that the art was drawn for, its texts then keep the shape that they have
    /// there, laid out on the largest room of the frame's shape there that it holds, in its middle.
    bool sharesOfStage = false;
};

/// A heads-up frame with a caption, a value or both. The caption "x" makes it a count.
class Label : public Sprite {
public:
    Label(const std::string& caption, const std::string& value, const LabelStyle& style = {});

    /// The value keeps its size and place.
    void changeText(std::string value, const TextColours& colours = {});

    /// Moves the value sideways, to make room for a picture on the frame.
    void shiftValue(double distance);

    /// Replaces the value by a new one under the caption.
    void createTextValue(int value);

    /// The value shrinks away and grows back as the new one, in 1.75 s.
    void animate(int newValue);

    /// Empties the frame. The caller takes it off the screen.
    void clearLabel();

    /// The frame picture's box in the parent. The texts' clear margins may stick out of it.
    Rect frameBounds() const { return transform().apply(Rect{0, 0, size_.width, size_.height}); }

private:
    void layOutCount(const std::string& caption, const std::string& value, const TextColours& colours);
    void layOutCaption(const std::string& caption);
    void addValueUnderCaption(const std::string& value, const TextColours& colours);
    BorderFont& addPlainText(const std::string& text, Typeface font, int size,
                             const TextColours& colours = {});
    void stretch(BorderFont& text, double textHeight) const;
    void fit(BorderFont& text) const;

    Size size_;
    Rect room_; ///< Where its texts are laid out.
    double frameScale_ = 1;
    BorderFont* caption_ = nullptr;
    BorderFont* value_ = nullptr;
};

} // namespace quimbo
