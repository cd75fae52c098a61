/*
 * Tells whether a stage point lies strictly inside a button's box.
 */
#include "core/Game.h"

namespace quimbo {

bool Game::ifIn(int x, int y, int width, int height, int xButton, int yButton) {
    return xButton < x && x < xButton + width && yButton < y && y < yButton + height;
}

bool Game::ifIn(Point point, const DisplayObject& button) {
    // Casting a double that doesn't fit an int is undefined, so it is clamped first. The limit of
    // 1e8 also leaves room to add a width to a position.
    const auto whole = [](double value) { return static_cast<int>(std::clamp(value, -1e8, 1e8)); };
    const Rect box = button.stageBounds();
    return ifIn(whole(point.x), whole(point.y), whole(box.width), whole(box.height), whole(box.x),
                whole(box.y));
}

} // namespace quimbo
