/*
 * Builds a window out of a background picture and the widgets added on top of it. The background's
 * box is measured once, after the picture has been fitted to the width, and the add methods place
 * their children by that box. A button or label at a fraction outside 0 to 1 is traced and not
 * added.
 */
#include "widgets/Popup.h"

#include "engine/Image.h"
#include "engine/Trace.h"

namespace quimbo {
namespace {

bool checkPosition(Anchor position) {
    const bool inside = position.x >= 0 && position.x <= 1 && position.y >= 0 && position.y <= 1;
    if (!inside) trace("Wrong button positions, they have to be in between 0 and 1");
    return inside;
}

} // namespace

Popup::Popup(double width, std::string_view texture) {
    background_ = add<Image>(texture).fitWidth(width).bounds();
}

void Popup::addButton(const std::string& caption, Anchor position, Button::Handler clickHandler,
                      const ButtonStyle& style) {
    if (checkPosition(position))
        add<Button>(caption, style, std::move(clickHandler)).centreOn(background_.at(position));
}

void Popup::addLabel(const std::string& caption, const std::string& value, Anchor position,
                     LabelStyle style) {
    // Replaces the caller's size; it matters only for a value without a caption.
    style.valueFontSize = 16;
    if (checkPosition(position)) add<Label>(caption, value, style).centreOn(background_.at(position));
}

void Popup::addImage(const std::shared_ptr<DisplayObject>& picture, Anchor position, double scale) {
    addChild(picture);
    picture->centreOn(background_.at(position)).setScale(scale);
}

void Popup::addImageOnCenter(const std::shared_ptr<DisplayObject>& picture, double top, double pictureWidth) {
    addChild(picture);
    // `top` is a length in the popup's coordinates, not a fraction of the background.
    picture->place(anchor::top, {background_.width / 2, top}).fitWidth(pictureWidth);
}

} // namespace quimbo
