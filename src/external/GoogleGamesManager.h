#pragma once

#include "external/GameService.h"

namespace quimbo {

/// The seam for Google Play Games, which this build doesn't have.
class GoogleGamesManager : public GameService<GoogleGamesManager> {
public:
    static constexpr const char* idFile = "assets/json/others/googlegames.json";

    static void init() {}
    static void dispose() {}

    static void signIn() {}
    static void signOut() {}
    static bool isSignedIn() { return false; }
    static std::string getCurrentPlayerId() { return {}; }
    static std::string getCurrentPlayerName() { return {}; }

    static void showAchievements() {}
    static void unlockAchievement(const GameServiceId& /*id*/) {}
    static void revealAchievement(const GameServiceId& /*id*/) {}
    static void incrementAchievement(const GameServiceId& /*id*/, int /*numSteps*/) {}
    static void loadAchievements(bool /*forceReload*/ = false) {}

    static void showLeaderboard(const GameServiceId& /*id*/ = {}) {}
    static void submitScore(const GameServiceId& /*id*/, std::int64_t /*score*/,
                            const std::string& /*scoreTag*/ = "") {}
    static void loadLeaderboard(const GameServiceId& /*id*/ = {}, bool /*forceReload*/ = false) {}
    static void loadScores(const GameServiceId& /*id*/, int /*timeSpan*/ = 2, bool /*playerCentered*/ = false,
                           bool /*forceReload*/ = false) {}
};

} // namespace quimbo
