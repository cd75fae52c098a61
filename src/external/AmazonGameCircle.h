#pragma once

#include <string>

namespace quimbo {

/// The seam for Amazon GameCircle, which this build doesn't have.
class AmazonGameCircle {
public:
    static void init() {}
    static void dispose() {}
    static void showGameCircle() {}
    static void showLeaderboardsOverlay() {}
    static void showSignInPage() {}
    static void submitScore(const std::string& /*leaderboardID*/, int /*score*/) {}
};

} // namespace quimbo
