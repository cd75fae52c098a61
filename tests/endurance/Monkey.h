#pragma once

#include "endurance/Player.h"

#include <map>

namespace quimbo {

/// Does anything that fingers and a phone can do to one launch of the game, at any moment. It favours
/// buttons and legal swaps, or it would hardly get past the main menu.
class Monkey {
public:
    Monkey(Driver& game, Random& random) : game_(game), random_(random), player_(game) {}

    /// One action, and then a wait that is often none at all.
    void act();

    /// Lifts every finger and brings the game to the front.
    void letGo();

private:
    struct Action {
        double weight;
        double weightWhenKeen;
        void (Monkey::*perform)();
    };
    static const Action actions[];

    void tapButton();
    void tapAnywhere();
    void swipe();
    void swapNeighbours();
    void makeMove();
    void tapNextLevel();
    void holdOrLift();
    void dragHeldFinger();
    void leaveOrReturn();
    void loseContext();
    void switchNetwork();
    void jumpClock();

    void pause();
    bool chance(double share) { return random_.next() < share; }
    Point anywhere();
    Point somethingToPress();

    Driver& game_;
    Random& random_;
    Player player_;
    std::map<int, Point> held_; ///< By finger. Finger 0 is for whole taps and swipes.
    bool keen_ = false;         ///< It wants to see this level's end, and does little else.
};

} // namespace quimbo
