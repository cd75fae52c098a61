/*
 * Gives Chartboost a listener whose callbacks each write their own name to the trace. It keeps no
 * state, so the replies may come in any order and any number of times.
 */
#pragma once

#include "chartboost/IChartboostListener.h"
#include "engine/Trace.h"

namespace quimbo {

/// The game reacts to none of Chartboost's replies; it only traces them.
class ChartboostNotifier : public IChartboostListener {
public:
    // The text that comes with the interstitial callbacks is left out of the trace, so the lines
    // don't tell which interstitial they were about.
    void didCacheInterstitial(const std::string&) override { trace("Chartboost didCacheInterstitial"); }
    void didCacheMoreApps() override { trace("Chartboost didCacheMoreApps"); }
    void didClickInterstitial(const std::string&) override { trace("Chartboost didClickInterstitial"); }
    void didClickMoreApps() override { trace("Chartboost didClickMoreApps"); }
    void didCloseInterstitial(const std::string&) override { trace("Chartboost didCloseInterstitial"); }
    void didCloseMoreApps() override { trace("Chartboost didCloseMoreApps"); }
    void didDismissInterstitial(const std::string&) override { trace("Chartboost didDismissInterstitial"); }
    void didDismissMoreApps() override { trace("Chartboost didDismissMoreApps"); }
    // A failed load ends here too: nothing is tried again.
    void didFailToLoadInterstitial(const std::string&) override {
        trace("Chartboost didFailToLoadInterstitial");
    }
    void didFailToLoadMoreApps() override { trace("Chartboost didFailToLoadMoreApps"); }
    void didShowInterstitial(const std::string&) override { trace("Chartboost didShowInterstitial"); }
    void didShowMoreApps() override { trace("Chartboost didShowMoreApps"); }
};

} // namespace quimbo
