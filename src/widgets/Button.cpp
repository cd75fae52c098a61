/*
 * Stretches a picture to the style's size and adds the caption after it, so that it lies on top;
 * touches are listened to only when a handler is given.
 */
#include "widgets/Button.h"

#include "engine/Image.h"
#include "widgets/BorderFont.h"

namespace quimbo {

Button::Button(const std::string& caption, const ButtonStyle& style, Handler clickHandler) {
    add<Image>(style.texture).setSize(style.width, style.height);
    const TextStyle text{
        .fontSize = 32, .fontColor = style.fontColor, .borderColor = style.borderColor, .borderSize = 3.5};
    add<BorderFont>(caption, text).centreOn({style.width / 2, style.height / 2});
    if (clickHandler) onTouch.add(*this, std::move(clickHandler));
}

} // namespace quimbo
