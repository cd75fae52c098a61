/*
 * Callback interface for ad events about interstitials and the "more apps" page. An implementer
 * must define every handler, since all are pure virtual. The interstitial handlers receive the
 * location they concern, while the "more apps" ones take no argument.
 */
#pragma once

#include <string>

namespace quimbo {

class IChartboostListener {
public:
    virtual ~IChartboostListener() = default;

    virtual void didCacheInterstitial(const std::string& location) = 0;
    virtual void didCacheMoreApps() = 0;
    virtual void didClickInterstitial(const std::string& location) = 0;
    virtual void didClickMoreApps() = 0;
    virtual void didCloseInterstitial(const std::string& location) = 0;
    virtual void didCloseMoreApps() = 0;
    virtual void didDismissInterstitial(const std::string& location) = 0;
    virtual void didDismissMoreApps() = 0;
    virtual void didFailToLoadInterstitial(const std::string& location) = 0;
    virtual void didFailToLoadMoreApps() = 0;
    virtual void didShowInterstitial(const std::string& location) = 0;
    virtual void didShowMoreApps() = 0;
};

} // namespace quimbo
