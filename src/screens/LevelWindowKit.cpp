/*
 * Builds the parts that level windows share, each added to a parent and placed by the stage or by
 * a box that the caller passes. Several return the box they ended up with, so that the caller can
 * lay out further parts against it.
 */
#include "screens/LevelWindowKit.h"

#include "widgets/LayoutPixels.h"

#include <algorithm>

namespace quimbo {

Rect addLevelWindow(Sprite& parent, double top) {
    return addLevelWindow(parent, top, top + 0.6 * stage().height);
}

Rect addLevelWindow(Sprite& parent, double top, double lowest) {
    addDim(parent);
    // On a stage 1000 high with top 300 and lowest 800 the window is 500 high instead of 600.
    // `lowest` has to lie below `top` for the height to be positive.
    const double height = std::min(0.6 * stage().height, lowest - top);
    return addImage(parent, "okno_bg").cover({0, top, stage().width, height}).bounds();
}

void addStarRow(Sprite& parent, const Rect& strap, int stars) {
    std::array<Rect, 3> places;
    for (int star = 0; star < std::ssize(places); ++star) {
        DisplayObject& empty = addImage(parent, "star_big_empty").fitHeight(0.9 * strap.height);
        // The factors -1, 0 and 1 put the stars left of, on and right of the centre, edge to edge.
        places[star] = empty.centreOn(strap.centre() + Point{(star - 1) * empty.width(), 0}).bounds();
    }
    // `stars` runs from 0 to 3: there are three places, and at() throws beyond them. Lit stars
    // take the boxes of the empty ones.
    for (int star = 0; star < stars; ++star)
        addImage(parent, "bar_star" + std::to_string(star + 1)).cover(places.at(star));
}

BorderFont& addLevelNumber(Sprite& parent, int level) {
    // Levels count from 0 in the code, so level 0 is shown as 1.
    BorderFont& number = addScaledText(parent, std::to_string(level + 1),
                                       {.font = Typeface::KomikaTitleAxis, .fontSize = 72, .borderSize = 6});
    number.place(anchor::topRight, {stage().width, layoutPixels(25)});
    return number;
}

Rect addFigure(Sprite& parent, const std::string& caption, int value, const Rect& box, bool sharesOfStage) {
    auto& label = parent.add<Label>(
        caption, std::to_string(value),
        LabelStyle{.width = int(box.width), .height = int(box.height), .sharesOfStage = sharesOfStage});
    label.moveTo(box.x, box.y);
    return label.frameBounds();
}

void hangGoalIcon(DisplayObject& icon, const Rect& frame) {
    // A third of the icon sticks out to the left: 20 of a width of 60. The 1.0 keeps the division
    // from giving 0.
    icon.place({1.0 / 3, 0.5}, frame.at(anchor::left));
}

ImageButton& addAidButton(Sprite& parent, ImageButton::Action action) {
    ImageButton& button = addButton(parent, "butt_play_bonus", std::move(action));
    button.blink(3);
    return button;
}

} // namespace quimbo
