/*
 * Passes wins, losses and totals on to analytics, the leaderboards and the achievements. Nothing
 * is stored here: the total is added up from the player save at each call, so the save's entries
 * have to be up to date first.
 */
#include "screens/result/ResultReports.h"

#include "content/Content.h"
#include "external/FlurryAgent.h"
#include "external/GameCenterManager.h"
#include "external/GoogleGamesManager.h"
#include "external/LeaderboardManager.h"
#include "external/partnerSDK/GiftizSDKExtension.h"
#include "external/premium/LevelGate.h"

namespace quimbo {
namespace {

constexpr int partnerMissionLevel = 2;
constexpr int totalScoreBoard = 0;

} // namespace

void reportWin(int level, int score) {
    FlurryAgent::log_level_complete(level, score);
    LeaderboardManager::submitScore("level_" + std::to_string(level), score);
    // Board 0 is the total's, so a level's board is one above its index: level 0 goes to board 1.
    // A level without a board id is skipped.
    if (const auto id = GoogleGamesManager::getLeaderboardId(level + 1))
        GoogleGamesManager::submitScore(id, score);
    if (const auto id = GameCenterManager::getLeaderboardId(level + 1))
        GameCenterManager::submitScore(score, id);
}

void reportLoss(int level) {
    FlurryAgent::log_level_fail(level);
}

void reportFirstWin(int level) {
    if (LevelGate::of(level).unlockTime.count() > 0) {
        // Achievement names count levels from one, unlike the leaderboard names in reportWin:
        // level 4 unlocks "level_5".
        const std::string name = "level_" + std::to_string(level + 1);
        GoogleGamesManager::unlockAchievement(GoogleGamesManager::getAchievementId(name));
        GameCenterManager::submitAchievement(GameCenterManager::getAchievementId(name));
    }
    if (level == partnerMissionLevel) GiftizSDKExtension::missionComplete();
}

void reportTotalScore() {
    // 64 bits wide, so that a long list of int scores can't overflow the sum.
    std::int64_t total = 0;
    for (const LevelEntry& entry : Content::playerData().levels)
        total += entry.highscore;
    GoogleGamesManager::submitScore(GoogleGamesManager::getLeaderboardId(totalScoreBoard), total);
    GameCenterManager::submitScore(total, GameCenterManager::getLeaderboardId(totalScoreBoard));
}

} // namespace quimbo
