/*
 * Offers the advert extension's functions as typed methods. Each request passes a name and its
 * arguments to the context, and questions turn the answer into a truth or a text at once. Events
 * come back separately, through the subscription made in the constructor, and onReply hands them
 * to the listener. No answers or settings are stored here.
 */
#pragma once

#include "chartboost/IChartboostListener.h"
#include "device/Extension.h"

namespace quimbo {

/// The script side of our advert extension.
class ChartboostExtension {
public:
    // The subscription captures this object's address, so the object must stay where it was built.
    ChartboostExtension();

    /// Replies are dropped while there is none. It must outlive this object.
    void setChartboostListener(IChartboostListener* listener) { _chartboostListener = listener; }

    // The session.
    void init(const std::string& appID, const std::string& appSignature) {
        // The names are plain text that the extension has to know. The compiler does not notice a
        // misspelt one, or arguments in the wrong order.
        _context.call("init", appID, appSignature);
    }
    void onCreate() { _context.call("onCreate"); }
    void onStart() { _context.call("onStart"); }
    void onStop() { _context.call("onStop"); }
    void onDestroy() { _context.call("onDestroy"); }
    // Unlike the session calls around it, this one hands the extension's answer back to the
    // caller.
    bool onBackPressed() { return ask("onBackPressed"); }
    void startSession() { _context.call("startSession"); }
    // The return type allows for no text, so callers must test before they use it.
    OptionalText appID() const { return asText(_context.call("appID")); }
    OptionalText appSignature() const { return asText(_context.call("appSignature")); }

    // Adverts.
    void cacheInterstitial(const OptionalText& location = {}) {
        // A missing location is passed on as it is, with no default put in its place. Nothing is
        // returned; the outcome reaches the listener as a reply.
        _context.call("cacheInterstitial", location);
    }
    void cacheMoreApps() { _context.call("cacheMoreApps"); }
    void showInterstitial(const OptionalText& location = {}) { _context.call("showInterstitial", location); }
    void showMoreApps() { _context.call("showMoreApps"); }
    void clearCache() { _context.call("clearCache"); }
    void clearImageCache() { _context.call("clearImageCache"); }
    bool hasCachedInterstitial(const OptionalText& location = {}) const {
        // The extension is asked each time, so the answer does not depend on replies seen or
        // dropped here.
        return asTruth(_context.call("hasCachedInterstitial", location));
    }
    bool hasCachedMoreApps() const { return ask("hasCachedMoreApps"); }

    // Analytics.
    void recordPaymentTransaction(const std::string& sku, const std::string& title, double price,
                                  const std::string& currency, int quantity) {
        // The extension's names for the analytics calls carry a prefix that the methods lack. The
        // price goes out as the given double, without rounding or conversion.
        _context.call("analyticsRecordPaymentTransaction", sku, title, price, currency, quantity);
    }
    void trackEvent(const std::string& eventName) { _context.call("analyticsTrackEvent", eventName); }

    // Switches: read without an argument, written with one.
    bool displayInterstitial() const { return ask("getShouldDisplayInterstitial"); }
    // The readers are const and the writers are not, so a const object can look at a switch but
    // not change it.
    void displayInterstitial(bool on) { _context.call("setShouldDisplayInterstitial", on); }
    bool displayLoadingViewForMoreApps() const { return ask("getShouldDisplayLoadingViewForMoreApps"); }
    void displayLoadingViewForMoreApps(bool on) {
        _context.call("setShouldDisplayLoadingViewForMoreApps", on);
    }
    bool displayMoreApps() const { return ask("getShouldDisplayMoreApps"); }
    void displayMoreApps(bool on) { _context.call("setShouldDisplayMoreApps", on); }
    bool requestInterstitial() const { return ask("getShouldRequestInterstitial"); }
    void requestInterstitial(bool on) { _context.call("setShouldRequestInterstitial", on); }
    bool requestInterstitialInFirstSession() const {
        return ask("getShouldRequestInterstitialInFirstSession");
    }
    void requestInterstitialInFirstSession(bool on) {
        _context.call("setShouldRequestInterstitialInFirstSession", on);
    }
    bool requestMoreApps() const { return ask("getShouldRequestMoreApps"); }
    void requestMoreApps(bool on) { _context.call("setShouldRequestMoreApps", on); }
    void identityTrackingDisabledOnThisDevice(bool disabled) {
        // True turns something off here, against the sense of the switches above. This one and the
        // next have no reader.
        _context.call("setIdentityTrackingDisabledOnThisDevice", disabled);
    }
    void impressionsUseActivities(bool on) { _context.call("setImpressionsUseActivities", on); }

private:
    // The reply codes that onReply looks for. They are character pointers, so the code in the
    // reply must be a string type for == to compare the text and not addresses. A new code needs a
    // branch there as well.
    static constexpr auto CHARTBOOST_DID_CACHE_INTERSTITIAL = "CHARTBOOST_DID_CACHE_INTERSTITIAL";
    static constexpr auto CHARTBOOST_DID_CACHE_MORE_APPS = "CHARTBOOST_DID_CACHE_MORE_APPS";
    static constexpr auto CHARTBOOST_DID_CLICK_INTERSTITIAL = "CHARTBOOST_DID_CLICK_INTERSTITIAL";
    static constexpr auto CHARTBOOST_DID_CLICK_MORE_APPS = "CHARTBOOST_DID_CLICK_MORE_APPS";
    static constexpr auto CHARTBOOST_DID_CLOSE_INTERSTITIAL = "CHARTBOOST_DID_CLOSE_INTERSTITIAL";
    static constexpr auto CHARTBOOST_DID_CLOSE_MORE_APPS = "CHARTBOOST_DID_CLOSE_MORE_APPS";
    static constexpr auto CHARTBOOST_DID_DISMISS_INTERSTITIAL = "CHARTBOOST_DID_DISMISS_INTERSTITIAL";
    static constexpr auto CHARTBOOST_DID_DISMISS_MORE_APPS = "CHARTBOOST_DID_DISMISS_MORE_APPS";
    // No reason for a failure is passed on, just the location.
    static constexpr auto CHARTBOOST_DID_FAIL_TO_LOAD_INTERSTITIAL =
        "CHARTBOOST_DID_FAIL_TO_LOAD_INTERSTITIAL";
    static constexpr auto CHARTBOOST_DID_FAIL_TO_LOAD_MORE_APPS = "CHARTBOOST_DID_FAIL_TO_LOAD_MORE_APPS";
    static constexpr auto CHARTBOOST_DID_SHOW_INTERSTITIAL = "CHARTBOOST_DID_SHOW_INTERSTITIAL";
    static constexpr auto CHARTBOOST_DID_SHOW_MORE_APPS = "CHARTBOOST_DID_SHOW_MORE_APPS";

    // Serves the yes-or-no questions without arguments; hasCachedInterstitial has a location to
    // send and so makes its own call.
    bool ask(std::string_view question) const { return asTruth(_context.call(question)); }
    void onReply(const StatusEvent& reply);

    // Declared before listening_, so it is built first and destroyed last.
    Extension _context;
    // Owns the subscription, whose callback uses this object.
    Owner listening_;
    IChartboostListener* _chartboostListener = nullptr;
};

} // namespace quimbo
