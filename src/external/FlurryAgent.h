/*
 * Declares the analytics calls and the names of the events they report. Callers pass a name to
 * logEvent, while a level's end has methods of its own that add the numbers. All of it is static,
 * and the one piece of state, inited, belongs to a run.
 */
#pragma once

#include "engine/PerRun.h"

#include <string>

namespace quimbo {

/// Reports what players do. Events are passed on whether or not a session is running.
class FlurryAgent {
public:
    // These strings, not the constants' names, are what is sent. A changed string would be
    // reported as a different event.
    static constexpr const char* TUTORIAL_MENU = "tutotialMenu";
    static constexpr const char* TUTORIAL_PAUSE = "tutorialPause";
    static constexpr const char* MENU_MARKET_TAP = "MenuMarketTap";
    static constexpr const char* MAP_MARKET_TAP = "MapMarketTap";
    static constexpr const char* MENU_MARKET_TRY = "MenuMarketTry";
    static constexpr const char* MAP_MARKET_TRY = "MapMarketTry";
    static constexpr const char* MENU_MARKET_BUY = "MenuMarketBuy";
    static constexpr const char* MAP_MARKET_BUY = "MapMarketBuy";
    static constexpr const char* MINI_MARKET_TAP = "MiniMarketTap";
    static constexpr const char* MINI_MARKET_AUTO = "MiniMarketAuto";
    static constexpr const char* MINI_MARKET_TAP_TRY = "MiniMarketTapTry";
    static constexpr const char* MINI_MARKET_AUTO_TRY = "MiniMarketAutoTry";
    static constexpr const char* MINI_MARKET_TAP_BUY = "MiniMarketTapBuy";
    static constexpr const char* MINI_MARKET_AUTO_BUY = "MiniMarketAutoBuy";
    static constexpr const char* FACEBOOK_SHARE = "FacebookShare";

    // Tells that init has started a session at some time in this run, not that one is open now:
    // close doesn't clear it.
    static inline RunValue<bool> inited;

    /// Starts a session, on Android and iOS.
    static void init();
    static void close();

    static void logEvent(const std::string& eventName);
    static void log_level_complete(int levelId, int score);
    static void log_level_fail(int levelId);
    static void logError(const std::string& errorId, const std::string& errorName);
    static void startTimedEvent(const std::string& name);
    static void endTimedEvent(const std::string& name);

private:
    // Private, as these two go out only through the log_level methods, which attach the level's
    // number.
    static constexpr const char* LEVEL_COMPLETE = "levelCompleteSuccess";
    static constexpr const char* LEVEL_FAIL = "levelCompleteFail";
};

} // namespace quimbo
