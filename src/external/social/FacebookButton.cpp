/*
 * Builds a share button from a picture and a caption, and calls the handler when a touch ends on
 * it. recreate tears the old parts down and builds new ones in the same sprite.
 */
#include "external/social/FacebookButton.h"

#include "core/Game.h"
#include "widgets/WindowKit.h"

namespace quimbo {
namespace {

constexpr TextStyle captionStyle{
    .fontSize = 30, .fontColor = colour::white, .borderColor = 0x808080, .borderSize = 1};

} // namespace

FacebookButton::FacebookButton(const std::string& text, Handler clickHandler) {
    build(text, std::move(clickHandler));
}

void FacebookButton::recreate(const std::string& text, Handler clickHandler) {
    destroy();
    build(text, std::move(clickHandler));
}

void FacebookButton::destroy() {
    // The touch handler refers to the picture, so it is cancelled before the children are disposed
    // of.
    touches_.cancel();
    disposeChildren();
}

void FacebookButton::build(const std::string& text, Handler clickHandler) {
    Image& picture = addImage(*this, "share_fb_OFF");
    BorderFont& caption = addText(*this, text, captionStyle);
    caption.fitWidth(0.95 * picture.width()).centreOn(picture.bounds().centre()).touchable = false;

    touches_ = onTouch.add(*this, [this, &picture, handler = std::move(clickHandler)](const Touch& touch) {
        if (touch.phase == TouchPhase::Began) picture.setTexture("share_fb_ON");
        if (touch.phase != TouchPhase::Ended) return;
        // The picture is reset before the handler runs, because the handler may call recreate or
        // destroy and so dispose of it.
        picture.setTexture("share_fb_OFF");
        // A release outside the button restores the picture without a click, and an empty handler
        // is allowed.
        if (handler && Game::ifIn(touch.position, *this)) handler();
    });
}

} // namespace quimbo
