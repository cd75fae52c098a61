/*
 * Passes the extension's replies on to the listener. The constructor creates the context and
 * subscribes to it; onReply then compares the code with the names in the header and calls the
 * matching method.
 */
#include "chartboost/ChartboostExtension.h"

namespace quimbo {

ChartboostExtension::ChartboostExtension() : _context(Extension::create(ExtensionId::chartboost)) {
    _context.listen(listening_, [this](const StatusEvent& reply) { onReply(reply); });
}

void ChartboostExtension::onReply(const StatusEvent& reply) {
    if (!_chartboostListener) return;
    IChartboostListener& to = *_chartboostListener;
    // Interstitial replies carry their location on to the listener; the more-apps ones drop it.
    const auto& [code, location] = reply;
    // Returning the void call leaves at the first match, so one reply reaches one method. A code
    // that matches nothing is ignored.
    if (code == CHARTBOOST_DID_CACHE_INTERSTITIAL) return to.didCacheInterstitial(location);
    if (code == CHARTBOOST_DID_CACHE_MORE_APPS) return to.didCacheMoreApps();
    if (code == CHARTBOOST_DID_CLICK_INTERSTITIAL) return to.didClickInterstitial(location);
    if (code == CHARTBOOST_DID_CLICK_MORE_APPS) return to.didClickMoreApps();
    if (code == CHARTBOOST_DID_CLOSE_INTERSTITIAL) return to.didCloseInterstitial(location);
    if (code == CHARTBOOST_DID_CLOSE_MORE_APPS) return to.didCloseMoreApps();
    if (code == CHARTBOOST_DID_DISMISS_INTERSTITIAL) return to.didDismissInterstitial(location);
    if (code == CHARTBOOST_DID_DISMISS_MORE_APPS) return to.didDismissMoreApps();
    if (code == CHARTBOOST_DID_FAIL_TO_LOAD_INTERSTITIAL) return to.didFailToLoadInterstitial(location);
    if (code == CHARTBOOST_DID_FAIL_TO_LOAD_MORE_APPS) return to.didFailToLoadMoreApps();
    if (code == CHARTBOOST_DID_SHOW_INTERSTITIAL) return to.didShowInterstitial(location);
    if (code == CHARTBOOST_DID_SHOW_MORE_APPS) return to.didShowMoreApps();
}

} // namespace quimbo
