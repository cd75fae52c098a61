#include "widgets/Label.h"

#include "engine/Image.h"
#include "engine/Tween.h"
#include "widgets/BorderFont.h"

namespace quimbo {
namespace {

constexpr int textSize = 44;
constexpr int loneCaptionSize = 24;
constexpr double vanished = 0.01;

} // namespace

Label::Label(const std::string& caption, const std::string& value, const LabelStyle& style)
    : size_{double(style.width), double(style.height)} {
    frameScale_ = add<Image>(style.texture).setSize(size_.width, size_.height).scaleX;
    const Point centre{size_.width / 2, size_.height / 2};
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
    stretch(*caption_, size_.height / 2.3);
    stretch(*value_, size_.height / 1.5);
    value_->place(anchor::left, {0.15 * size_.width, size_.height / 2});
    caption_->place(anchor::bottomLeft, {-size_.width / 12, value_->bounds().bottom()});
}

void Label::layOutCaption(const std::string& caption) {
    caption_ = &addPlainText(caption, Typeface::LuckiestGuy, textSize);
    stretch(*caption_, size_.height / 2);
    caption_->centreOn({size_.width / 2, size_.height / 3});
}

void Label::addValueUnderCaption(const std::string& value, const TextColours& colours) {
    value_ = &addPlainText(value, Typeface::KomikaTitleAxis, textSize, colours);
    stretch(*value_, size_.height / 2);
    value_->place(anchor::top, {size_.width / 2, 0.6 * size_.height - caption_->height() / 2});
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
    text.setHeight(textHeight);
    text.scaleX = frameScale_;
    fit(text);
}

void Label::fit(BorderFont& text) const {
    if (text.width() > size_.width) text.fitWidth(0.98 * size_.width);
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
    addValueUnderCaption(std::to_string(value), {});
}

void Label::animate(int newValue) {
    if (!value_) return;
    const auto growBack = [this, newValue] {
        createTextValue(newValue);
        const Point full{value_->scaleX, value_->scaleY};
        const auto settle = [this, full] { tween(*value_, 0.5, {.scaleX = full.x, .scaleY = full.y}); };
        value_->setScale(vanished);
        tween(*value_, 0.5, {.scaleX = full.x + 0.2, .scaleY = full.y + 0.2, .onComplete = settle});
    };
    tween(*value_, 0.75, {.scale = vanished, .onComplete = growBack});
}

void Label::clearLabel() {
    disposeChildren();
    caption_ = value_ = nullptr;
}

} // namespace quimbo
