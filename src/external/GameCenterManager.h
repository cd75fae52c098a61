#pragma once

#include "external/GameService.h"

#include <vector>

namespace quimbo {

/// The seam for Game Center, which this build doesn't have.
class GameCenterManager : public GameService<GameCenterManager> {
public:
    static constexpr const char* idFile = "assets/json/others/gamecenter.json";

    static void init() {}
    static void authenticate() {}
    static bool isAvailable() { return false; }

    static void showAchievementsView() {}
    static void submitAchievement(const GameServiceId& /*achievementId*/, double /*percentComplete*/ = 100) {}
    static void resetAchievements() {}
    static void requestAchievements() {}

    static void showLeaderboardView(const GameServiceId& /*category*/ = {}) {}
    static void submitScore(std::int64_t /*score*/, const GameServiceId& /*category*/ = {},
                            int /*context*/ = 0) {}
    static void requestLeaderboards() {}
    static void requestScores(int /*numberOfScores*/ = 0, const GameServiceId& /*category*/ = {},
                              const std::string& /*playerScope*/ = "global",
                              const std::string& /*timeScope*/ = "allTime",
                              const std::vector<std::string>& /*gameCenterPlayers*/ = {}) {}
};

} // namespace quimbo
