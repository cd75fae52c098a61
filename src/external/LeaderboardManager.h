#pragma once

#include "external/AmazonGameCircle.h"

namespace quimbo {

/// The leaderboards of the store that the game is built for.
class LeaderboardManager {
public:
    static void init() { AmazonGameCircle::init(); }
    static void showLeaderboards() { AmazonGameCircle::showLeaderboardsOverlay(); }
    static void showSignInPage() { AmazonGameCircle::showSignInPage(); }
    static void submitScore(const std::string& leaderboard, int score) {
        AmazonGameCircle::submitScore(leaderboard, score);
    }
};

} // namespace quimbo
