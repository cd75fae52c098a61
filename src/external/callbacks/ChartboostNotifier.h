#pragma once

#include "chartboost/IChartboostListener.h"
#include "engine/Trace.h"

namespace quimbo {

/// The game reacts to none of Chartboost's replies; it only traces them.
class ChartboostNotifier : public IChartboostListener {
public:
    void didCacheInterstitial(const std::string&) override { note("didCacheInterstitial"); }
    void didCacheMoreApps() override { note("didCacheMoreApps"); }
    void didClickInterstitial(const std::string&) override { note("didClickInterstitial"); }
    void didClickMoreApps() override { note("didClickMoreApps"); }
    void didCloseInterstitial(const std::string&) override { note("didCloseInterstitial"); }
    void didCloseMoreApps() override { note("didCloseMoreApps"); }
    void didDismissInterstitial(const std::string&) override { note("didDismissInterstitial"); }
    void didDismissMoreApps() override { note("didDismissMoreApps"); }
    void didFailToLoadInterstitial(const std::string&) override { note("didFailToLoadInterstitial"); }
    void didFailToLoadMoreApps() override { note("didFailToLoadMoreApps"); }
    void didShowInterstitial(const std::string&) override { note("didShowInterstitial"); }
    void didShowMoreApps() override { note("didShowMoreApps"); }

private:
    static void note(std::string_view reply) { trace("Chartboost {}", reply); }
};

} // namespace quimbo
