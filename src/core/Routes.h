#pragma once

#include <functional>

namespace quimbo {

/// The ways to screens that live further up the house than their callers. The application fills them in.
struct Routes {
    std::function<void(bool showAdvertise)> showMenu;
    std::function<void(int level)> createQuestWindow;

    /// Leaves the map and the menu for a level. The caller has taken its life.
    std::function<void(int level)> startLevel;

    /// Opens the result window over the level that has just ended, and judges it.
    std::function<void()> createScoreBoard;

    std::function<void()> clearSumsungBanner;
};

} // namespace quimbo
