/*
 * Carries a finished level into the player save, the held life, the failure counter and the
 * reports. recordResult takes either the win or the loss path, then does the steps that both
 * share. A first win and a new high score reach the level's stored entry; a worse win leaves it
 * alone.
 */
#include "screens/result/ResultRecord.h"

#include "content/Content.h"
#include "engine/Runtime.h"
#include "external/premium/LevelGate.h"
#include "external/premium/PremiumManager.h"
#include "screens/map/Location.h"
#include "screens/result/ResultReports.h"

namespace quimbo {
namespace {

LevelEntry& keepBest(const LevelResult& result) {
    LevelEntry& entry = Content::playerData().levels.at(result.level);
    // The score replaces the stored one outright, so only a first win or a new high score may come
    // here. Stars keep their best: 3 held and 2 earned stay 3.
    entry.highscore = result.score;
    entry.stars = std::max(entry.stars, result.howStars());
    return entry;
}

void recordFirstWin(const LevelResult& result) {
    Location::newUnlocked = true;
    LevelEntry& entry = keepBest(result);
    entry.dateFinished = dateText(now());
    entry.completed = LooseFlag::truth(true);
    // An earlier level can come here too, if it was won without a point. That opens nothing.
    if (result.level == Content::playerData().levelsFinished)
        Content::addLevel(result.level + 1, 0, 0, false);
    // Follows both the entry's changes and the opening of the next level, so that one save holds
    // them all.
    Content::savePlayerData();
    startNextLevelWait(result.level, result.island());
    reportFirstWin(result.level);
}

void recordWin(const LevelResult& result) {
    reportWin(result.level, result.score);
    PremiumManager::addRemovedLive();
    PremiumManager::failCounter = 0;
    if (result.whichOne() == Constants::firstWin) {
        recordFirstWin(result);
    } else if (result.whichOne() == Constants::nextWinNewHighScore) {
        keepBest(result);
        Content::savePlayerData();
    }
    // Adds up the stored high scores, so it has to come after keepBest for this win to count.
    reportTotalScore();
}

void recordLoss(const LevelResult& result) {
    reportLoss(result.level);
    PremiumManager::destroyRemovedLive();
    PremiumManager::failCounter = PremiumManager::failCounter + 1;
}

} // namespace

void recordResult(const LevelResult& result) {
    result.won() ? recordWin(result) : recordLoss(result);
    PremiumManager::resetLimits();
    Location::lastPlayed = Location::indexOf(result.level);
    updateGateMessage(result.level, result.island());
}

} // namespace quimbo
