#pragma once

#include "engine/Date.h"

namespace quimbo {

/// What stands before a premium level: a wait that starts with the first win of the level before, and
/// that stars or a purchase cut short. Every level has a gate; most are always open.
struct LevelGate {
    int levelNumber = 0;

    /// When the level before was first won: the epoch when it hasn't been, nothing when the saved date
    /// can't be read.
    std::optional<Date> finishTime = Date{};
    std::chrono::milliseconds unlockTime{0};

    /// From the player save and the level's location entry.
    static LevelGate of(int level);

    Date waitEnd() const { return finishTime.value_or(Date{}) + unlockTime; }

    /// The rule by wait and purchase.
    bool checkIfLevelUnlocked() const;
    bool checkIfPlayerHasStars() const;
    bool checkIfPackagePurchased() const;

    /// The package's price is "free": an advert takes the place of the purchase.
    bool isFree() const;

    /// Whether a tap on the level's marker lets the player in now.
    bool isOpen() const;
};

/// After a first win has been saved: when the next level of that island has a wait, records the wait
/// and schedules the notification of its end.
void startNextLevelWait(int wonLevel, int island);

/// After every result: notes what the next map is to say about the next level's gate.
void updateGateMessage(int playedLevel, int island);

} // namespace quimbo
