/*
 * Draws a stretched frame picture and lays one or two texts on it. The constructor first works out
 * the room and the horizontal scale that the layout steps measure by, then picks an arrangement by
 * the caption and by which strings are empty. `caption_` and `value_` point to children of the
 * sprite and may be null, so the methods that change the value later check for that.
 */
#include "widgets/Label.h"

#include "engine/Image.h"
#include "engine/Tween.h"
#include "widgets/BorderFont.h"
#include "widgets/LayoutPixels.h"

namespace quimbo {
namespace {

constexpr int textSize = 44;
constexpr int loneCaptionSize = 24;
constexpr double vanished = 0.01;

/// In the middle of the frame.
Rect roomIn(Size frame, bool keepsShape) {
    const Size room = keepsShape ? keptShape(frame) : frame;
    return {(frame.width - room.width) / 2, (frame.height - room.height) / 2, room.width, room.height};
}

} // namespace

Label::Label(const std::string& caption, const std::string& value, const LabelStyle& style)
    : size_{double(style.width), double(style.height)}, room_(roomIn(size_, style.sharesOfStage)) {
    Image& frame = add<Image>(style.texture);
    // The texts are stretched across as the frame would be if it were the size of their room.
    frameScale_ = room_.width / frame.localBounds().width;
    frame.setSize(size_.width, size_.height);
    const Point centre = room_.centre();
    // Tested first, so an "x" is laid out as a count even when the value is empty.
    if (caption == "x") {
        layOutCount(caption, value, style.valueColours);
    } else if (!caption.empty() && !value.empty()) {
        layOutCaption(caption);
        addValueUnderCaption(value, style.valueColours);
    } else if (caption.empty()) {
        value_ = &addPlainText(value, Typeface::KomikaTitleAxis, style.valueFontSize, style.valueColours);
        fit(*value_);
        value_->centreOn(centre);
    } else {
        caption_ = &addPlainText(caption, Typeface::LuckiestGuy, loneCaptionSize);
        caption_->centreOn(centre);
        fit(*caption_);
    }
}

void Label::layOutCount(const std::string& caption, const std::string& value, const TextColours& colours) {
    caption_ = &addPlainText(caption, Typeface::LuckiestGuy, textSize);
    value_ = &addPlainText(value, Typeface::KomikaTitleAxis, textSize, colours);
    stretch(*caption_, room_.height / 2.3);
    stretch(*value_, room_.height / 1.5);
    // The value is placed first, because the caption stands on its bottom edge. In a room 120 wide
    // that starts at 0, the value begins at 18 and the caption at -10, outside the room.
    value_->place(anchor::left, room_.at({0.15, 0.5}));
    caption_->place(anchor::bottomLeft, {room_.x - room_.width / 12, value_->bounds().bottom()});
}

void Label::layOutCaption(const std::string& caption) {
    caption_ = &addPlainText(caption, Typeface::LuckiestGuy, textSize);
    stretch(*caption_, room_.height / 2);
    caption_->centreOn({room_.x + room_.width / 2, room_.y + room_.height / 3});
}

void Label::addValueUnderCaption(const std::string& value, const TextColours& colours) {
    value_ = &addPlainText(value, Typeface::KomikaTitleAxis, textSize, colours);
    stretch(*value_, room_.height / 2);
    // Needs `caption_`. In a room 60 high that starts at 0, a caption 30 high puts the value's top
    // edge at 36 - 15 = 21.
    value_->place(anchor::top, room_.at({0.5, 0.6}) - Point{0, caption_->height() / 2});
}

BorderFont& Label::addPlainText(const std::string& text, Typeface font, int size,
                                const TextColours& colours) {
    return add<BorderFont>(text, TextStyle{.font = font,
                                           .fontSize = size,
                                           .fontColor = colours.fontColor.value_or(colour::white),
                                           .borderColor = colours.borderColor.value_or(colour::none),
                                           .borderSize = colours.borderSize.value_or(0)});
}

void Label::stretch(BorderFont& text, double textHeight) const {
    // The horizontal scale is set apart from the height, to follow the frame's stretch. `fit`
    // comes last because it has to see the resulting width.
    text.setHeight(textHeight);
    text.scaleX = frameScale_;
    fit(text);
}

void Label::fit(BorderFont& text) const {
    // In a room 100 wide a text of 120 comes down to 98, while one of 100 or less is left alone.
    if (text.width() > room_.width) text.fitWidth(0.98 * room_.width);
}

void Label::changeText(std::string value, const TextColours& colours) {
    if (value_) value_->changeTexture(std::move(value), colours);
}

void Label::shiftValue(double distance) {
    if (value_) value_->x += distance;
}

void Label::createTextValue(int value) {
    if (!value_ || !caption_) return;
    value_->clear();
    // `value_` now points to a new text, in the default white without an outline, whatever colours
    // the old one had.
    addValueUnderCaption(std::to_string(value), {});
}

void Label::animate(int newValue) {
    if (!value_) return;
    const auto growBack = [this, newValue] {
        createTextValue(newValue);
        // Read after the new value is laid out and before it is shrunk, for this is the scale that
        // it must end at. A full scale of 0.5 grows to 0.7 and then settles back to 0.5.
        const Point full{value_->scaleX, value_->scaleY};
        const auto settle = [this, full] { tween(*value_, 0.5, {.scaleX = full.x, .scaleY = full.y}); };
        value_->setScale(vanished);
        tween(*value_, 0.5, {.scaleX = full.x + 0.2, .scaleY = full.y + 0.2, .onComplete = settle});
    };
    tween(*value_, 0.75, {.scale = vanished, .onComplete = growBack});
}

void Label::clearLabel() {
    disposeChildren();
    // The children are disposed of, so the pointers must not outlast them. With both null, the
    // methods that change the value do nothing.
    caption_ = value_ = nullptr;
}

} // namespace quimbo
