/*
 * Draws a jar as one image inside a sprite that sits at its cell's corner. The hit points choose
 * the texture, and a toss moves the sprite while its image fades.
 */
#include "board/Jar.h"

#include "board/Pulse.h"

namespace quimbo {
namespace {

std::string_view textureFor(int hitPoints) {
    return hitPoints > 1 ? "jar_empty" : "jar_half";
}

} // namespace

Jar::Jar(Cell cell, int hitPoints, CellSize size) : size_(size), pic(add<Image>(textureFor(hitPoints))) {
    pic.setSize(size.bWidth, size.bHeight);
    place(anchor::topLeft, size.cornerOf(cell));
}

void Jar::show(int hitPoints) {
    pic.setTexture(textureFor(hitPoints));
}

void Jar::tossAway() {
    // The destination is given in cells, so it scales with the board.
    const Point goal = size_.scaled(Constants::jarDestination);
    tween(pic, Constants::jarTossDuration, {.alpha = 0.3});
    // Both tweens last equally long; the end of the move disposes of the jar.
    tween(*this, Constants::jarTossDuration, {.x = goal.x, .y = goal.y, .onComplete = [this] { clear(); }});
}

void Jar::scaleUp() {
    pulse(*this);
}

} // namespace quimbo
