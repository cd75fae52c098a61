/*
 * Plays the game by weighted chance. Each act() draws one action from the table, performs it and
 * then waits, often not at all. Fingers that stay down are remembered in held_ from one act to the
 * next, until holdOrLift() or letGo() lifts them. As an action may close the board or end the
 * game, the others look at the current state before they use it.
 */
#include "endurance/Monkey.h"

#include "board/Board.h"
#include "content/Content.h"
#include "endurance/Sight.h"
#include "screens/map/Map.h"

#include <cmath>
#include <utility>

namespace quimbo {

// Both weight columns add up to 100, the range of the roll in act(), and must go on doing so. A
// roll of 45 passes tapButton (40) and lands on tapAnywhere; when keen it lands on makeMove.
const Monkey::Action Monkey::actions[]{
    {40, 0.3, &Monkey::tapButton},   {8, 1, &Monkey::tapAnywhere},     {6, 2, &Monkey::swipe},
    {5, 5, &Monkey::swapNeighbours}, {10, 85, &Monkey::makeMove},      {6, 0, &Monkey::tapNextLevel},
    {16, 3, &Monkey::holdOrLift},    {4, 2, &Monkey::dragHeldFinger},  {1.5, 0.5, &Monkey::leaveOrReturn},
    {1, 0.5, &Monkey::loseContext},  {1, 0.2, &Monkey::switchNetwork}, {1.5, 0.5, &Monkey::jumpClock},
};

void Monkey::act() {
    // Drawn anew until a board appears, so the last draw holds for the whole level.
    if (!Board::board) keen_ = chance(0.6);
    if (!game_.engine().active() && chance(0.5)) game_.engine().activate();
    // With a second window open the usual weights return, as its buttons must be found to get on.
    const bool playing = keen_ && Board::board && openWindows().size() == 1;
    const auto weightOf = [playing](const Action& action) {
        return playing ? action.weightWhenKeen : action.weight;
    };
    double roll = random_.between(0, 100);
    for (const Action& action : actions)
        if ((roll -= weightOf(action)) < 0) {
            (this->*action.perform)();
            break;
        }
    playing ? game_.wait(random_.between(0, 1.5)) : pause();
}

void Monkey::pause() {
    if (chance(0.35)) return;
    // The cube favours short waits: a draw of 0.5 gives an eighth of a second.
    game_.wait(chance(0.01) ? random_.between(2, 20) : std::pow(random_.next(), 3));
}

void Monkey::letGo() {
    game_.engine().activate();
    // held_ is emptied before the touches go out, so no finger can be lifted twice.
    for (const auto& [finger, point] : std::exchange(held_, {}))
        game_.engine().touch(finger, TouchPhase::Ended, point);
}

Point Monkey::anywhere() {
    return stage().at({random_.next(), random_.next()});
}

Point Monkey::somethingToPress() {
    std::vector<Target> offered = targets();
    if (chance(0.6))
        std::erase_if(offered, [](const Target& target) {
            return !target.name.ends_with("_OFF") || target.name.starts_with("butt_unactive");
        });
    if (chance(0.9) && openWindows().contains("QuitDialog")) // Or relaunches would take most of the time.
        std::erase_if(offered, [](const Target& target) { return target.name == "butt_ok_OFF"; });
    return offered.empty() ? anywhere() : random_.pick(offered).point;
}

void Monkey::tapButton() {
    const Point point = somethingToPress();
    game_.tap(point);
    if (chance(0.1)) game_.tap(point);
}

void Monkey::tapAnywhere() {
    game_.tap(anywhere());
}

void Monkey::swipe() {
    const Point from = chance(0.5) ? anywhere() : somethingToPress();
    game_.swipe(from, anywhere());
}

void Monkey::swapNeighbours() {
    if (!Board::board) return;
    const Grid& grid = Board::board->grid();
    const Cell cell{int(random_.index(std::size_t(grid.dimsX))), int(random_.index(std::size_t(grid.dimsY)))};
    const Cell other =
        cell + random_.pick(std::array{towards::left, towards::right, towards::up, towards::down});
    if (chance(0.5)) return game_.swap(cell, other);
    for (const Cell tapped : {cell, other})
        if (Board::board) game_.swap(tapped, tapped);
}

void Monkey::makeMove() {
    player_.makeMove(random_);
}

/// Now and then it goes all the way there, so as to meet the gates before it has bought them away.
void Monkey::tapNextLevel() {
    if (Board::board || !Content::isLoaded() || !Content::graphicsLoaded()) return;
    if (!Map::map && chance(0.7)) return;
    letGo();
    const int last = int(Content::boards().size()) - 1;
    // Lifting a finger in letGo() can press a button, even the one that quits, so exited() is
    // asked after it. With all 150 levels won, min() keeps to marker 149.
    if (!game_.engine().exited()) player_.tapMarker(std::min(Content::playerData().levelsFinished, last));
}

void Monkey::holdOrLift() {
    const int finger = 1 + int(random_.index(2));
    // extract() forgets a held finger as it lifts it; a finger that isn't held goes down instead.
    if (const auto held = held_.extract(finger))
        return game_.engine().touch(finger, TouchPhase::Ended, held.mapped());
    const Point point = chance(0.2) ? anywhere() : somethingToPress();
    game_.engine().touch(finger, TouchPhase::Began, held_[finger] = point);
}

void Monkey::dragHeldFinger() {
    for (auto& [finger, point] : held_) {
        // The new point is stored, so a later lift happens where the drag ended.
        point = point + (anywhere() - stage().centre()) * (chance(0.5) ? 0.02 : 0.4);
        game_.engine().touch(finger, TouchPhase::Moved, point);
    }
}

void Monkey::leaveOrReturn() {
    game_.engine().active() ? game_.engine().deactivate() : game_.engine().activate();
}

void Monkey::loseContext() {
    game_.engine().loseContext();
}

void Monkey::switchNetwork() {
    game_.network(chance(0.7));
}

/// From a second to three years, and sometimes backwards.
void Monkey::jumpClock() {
    // The exponent is drawn evenly, so seconds are as likely as hours. Nine jumps in ten stay
    // below 10^5.5 seconds, under four days.
    const double seconds = std::pow(10, random_.between(0, chance(0.9) ? 5.5 : 8));
    game_.skip(chance(0.25) ? -seconds : seconds);
}

} // namespace quimbo
