#pragma once

#include "drive/Driver.h"
#include "engine/Random.h"

namespace quimbo {

/// Somebody who knows the way round the screens and has nothing but a finger. Whatever is asked of them
/// throws DriverError when the game doesn't let them do it.
class Player {
public:
    explicit Player(Driver& game) : game_(game) {}

    /// Taps the first of these buttons (a texture without its ending, or a caption) that a finger can get
    /// at, and gives the game a moment. False when there is none.
    bool pressAny(std::initializer_list<std::string_view> names);
    void press(std::string_view name);

    /// From anywhere, until nothing lies over the screen.
    void goToMenu();
    void goToMap();

    /// Finds the level's marker, on another island if need be, and taps it.
    void tapMarker(int level);

    /// From anywhere into that level, paying for its gate and for lives when the game asks.
    void enterLevel(int level);

    /// One of the board's moves, if it takes one now; or the shuffle, if that is on offer.
    void makeMove(Random& random);

    /// That many tries at a move, each with a wait after it.
    void playALittle(Random& random, int moves);

private:
    void keepTrying(std::string_view aim, const std::function<bool()>& arrived,
                    const std::function<void()>& step);
    void stepBack();
    void dragIntoView(const DisplayObject& onMap);

    Driver& game_;
};

} // namespace quimbo
