/*
 * Decides whether a level is still held back by a timed wait, and which ways round that wait the
 * player has. A gate is a snapshot built from the player save and the map's locations; its checks
 * then combine it with the current clock, stars and purchases. After a win, the free functions
 * build the gate of the following level to record its wait and prepare the star message. The win
 * has to be in the save before they run, because the wait is counted from its date.
 */
#include "external/premium/LevelGate.h"

#include "content/Content.h"
#include "core/Constants.h"
#include "core/Utils.h"
#include "engine/Runtime.h"
#include "external/Notifications.h"
#include "external/payment/PaymentManager.h"
#include "external/premium/StarWindow.h"

#include <utility>

namespace quimbo {
namespace {

// Levels are numbered across all islands. With 20 levels on a map, level 45 on island 2 has index
// 45 - 2 * 20 = 5.
int indexOnIsland(int level, int island) {
    return level - island * Constants::levelsOnMap;
}

/// 0 for a level that isn't on that island.
int waitSeconds(int level, int island) {
    if (std::cmp_greater_equal(island, Content::maps().size())) return 0;
    const auto& locations = Content::maps()[std::size_t(island)].locations;
    const int index = indexOnIsland(level, island);
    return index >= 0 && index < std::ssize(locations) ? locations[std::size_t(index)].unlockTime : 0;
}

// The list of levels counts from 0, so entry level - 1 is the level before. A level not yet
// reached gives the epoch, and a date that can't be parsed gives nothing; neither makes the player
// wait.
std::optional<Date> finishTimeBefore(int level) {
    const PlayerData& save = Content::playerData();
    if (level < 1 || level > save.levelsFinished || level > std::ssize(save.levels)) return Date{};
    return parseDate(save.levels[std::size_t(level - 1)].dateFinished.value_or(""));
}

} // namespace

LevelGate LevelGate::of(int level) {
    const int seconds = waitSeconds(level, level / Constants::levelsOnMap);
    return {level, finishTimeBefore(level), Utils::getDeltaDate(seconds)};
}

bool LevelGate::checkIfLevelUnlocked() const {
    // A level without a wait stays open even when the clock has been set back.
    const bool waiting = levelNumber > 0 && unlockTime.count() > 0 && finishTime && now() < waitEnd();
    if (!waiting) return true;
    // During the wait a free package keeps the level shut here, whatever has been purchased. Stars
    // can still open it through isOpen().
    if (isFree()) return false;
    return !Content::findPackage(levelNumber) || checkIfPackagePurchased();
}

bool LevelGate::checkIfPlayerHasStars() const {
    const LevelPackage* package = Content::findPackage(levelNumber);
    return package && Content::playerData().starTotal() >= package->stars;
}

bool LevelGate::checkIfPackagePurchased() const {
    const auto product = Content::checkForPackage(levelNumber);
    return product && Content::checkIfPackagePurchased(*product);
}

bool LevelGate::isFree() const {
    return Content::getPackagePrice(levelNumber) == "free";
}

bool LevelGate::isOpen() const {
    return checkIfLevelUnlocked() || checkIfPlayerHasStars() || PaymentManager::premiumLevelsDisabled();
}

// Does nothing when the next level has no wait or has no location on this island.
void startNextLevelWait(int wonLevel, int island) {
    const int next = wonLevel + 1;
    if (waitSeconds(next, island) <= 0) return;
    Notifications::createFreeLevelNotification(island, indexOnIsland(next, island));
    // Needs the win in the save already. Otherwise the wait would be counted from the epoch: one
    // of 3600 seconds would end at 01:00 on 1 January 1970.
    PaymentManager::saveUnlockDate(dateText(LevelGate::of(next).waitEnd()));
    // An unlocked level of 0 means none is recorded, so a level noted earlier is not overwritten.
    if (PaymentManager::unlockedLevel() == 0) PaymentManager::saveUnlockedLevel(next);
}

void updateGateMessage(int playedLevel, int island) {
    const LevelGate next = LevelGate::of(playedLevel + 1);
    if (Content::findPackage(next.levelNumber)) {
        StarWindow::levelToUnlock = next.levelNumber;
        StarWindow::mapIdWithLevelToUnlock = island;
    }
    const bool paidFor = PaymentManager::premiumLevelsDisabled() || next.checkIfPackagePurchased();
    // Stars are worth announcing only when nothing bought has opened the level already and a wait
    // has been recorded.
    StarWindow::displayWindowIfPlayerHasStars =
        next.checkIfPlayerHasStars() && !paidFor && PaymentManager::unlockedLevel() != 0;
    if (paidFor) PaymentManager::instance().setChangesAfterPurchases();
}

} // namespace quimbo
