#pragma once

#include "widgets/Button.h"
#include "widgets/Label.h"

namespace quimbo {

/// A window background on which things are placed at fractions of its size.
class Popup : public Sprite {
public:
    explicit Popup(double width, std::string_view texture = "okno_bg");

    void setPosition(double newX, double newY) { moveTo(newX, newY); }

    /// The background's box in the popup's own coordinates.
    const Rect& background() const { return background_; }

    void addButton(const std::string& caption, Anchor position, Button::Handler clickHandler,
                   const ButtonStyle& style = {});
    void addLabel(const std::string& caption, const std::string& value, Anchor position,
                  LabelStyle style = {});

    /// Centres the picture by the size that it has now, and then scales it.
    void addImage(const std::shared_ptr<DisplayObject>& picture, Anchor position, double scale = 1);
    void addImageOnCenter(const std::shared_ptr<DisplayObject>& picture, double top, double pictureWidth);

    void clear() { disposeChildren(); }

private:
    Rect background_;
};

} // namespace quimbo
