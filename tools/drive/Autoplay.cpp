/*
 * Plays a running level through the driver's touches. The loop counts how long the board has been
 * listening, asks the bot for a swap once that reaches 2.5 s, and passes time in quarter seconds
 * between its looks. The step that passes time also notes when the objective is met and gives up
 * on a background game or a missed deadline, so the wait for the result window uses it too.
 */
#include "drive/Autoplay.h"

#include "board/Board.h"
#include "drive/Driver.h"
#include "screens/result/FinishScoreBoard.h"

namespace quimbo {
namespace {

constexpr double thinkingSeconds = 2.5;
constexpr double glanceSeconds = 0.25;
constexpr double patienceSeconds = 4 * 3600;

class Play {
public:
    Play(Driver& driver, Bot& bot) : driver_(driver), bot_(bot) {}

    PlayNotes run() {
        while (!driver_.board().ended()) {
            const bool playable = driver_.board().listenersOn;
            // A board that isn't listening sets the count back to 0. Ten glances of 0.25 s at a
            // listening board reach 2.5, and the next round moves.
            looked_ = playable ? looked_ : 0;
            if (looked_ >= thinkingSeconds) move();
            glance();
            looked_ += playable ? glanceSeconds : 0;
        }
        return notes_;
    }

    void glance() {
        if (!driver_.engine().active()) throw DriverError("the game is not in the foreground");
        if (gameSeconds() > deadline_) throw DriverError("the level does not end");
        // Read before the wait, so the note holds what was left just before the glance in which
        // completion showed, whatever that glance did to the limit.
        const int limitBefore = driver_.board().limitValue;
        driver_.wait(glanceSeconds);
        const auto* goal = Objective::currentObjective.get();
        if (!notes_.limitLeft && goal && goal->completed()) notes_.limitLeft = limitBefore;
    }

private:
    void move() {
        const auto swap = bot_.choose(driver_.board());
        if (swap) driver_.swap(swap->first, swap->second);
        if (!driver_.board().listenersOn) return;
        // Either there is no move and the notice will come, or something took the swipe.
        if (!closeCover() && swap && !driver_.find("")) throw DriverError("something covers the board");
    }

    bool closeCover() {
        // Presses the first of these that is visible and leaves a second cover to a later round.
        for (const std::string_view button : {"Close", "butt_main_close_OFF", "butt_play_continue_OFF"}) {
            if (!driver_.find(button)) continue;
            driver_.press(button);
            if (!driver_.board().listenersOn) notes_.sawNoMovesNotice = true; // The shuffle has begun.
            return true;
        }
        return false;
    }

    Driver& driver_;
    Bot& bot_;
    // Set when Play is built, so in autoplay the level and the wait for the result window share
    // the same four hours.
    double deadline_ = gameSeconds() + patienceSeconds;
    double looked_ = 0;
    PlayNotes notes_;
};

} // namespace

PlayNotes playLevel(Driver& driver, Bot& bot) {
    return Play(driver, bot).run();
}

void autoplay(Driver& driver) {
    Bot bot(Skill::Skilled, driver.options().seed);
    Play play(driver, bot);
    play.run();
    while (!FinishScoreBoard::scoreBoard)
        play.glance();
}

} // namespace quimbo
