/*
 * Hands sessions, events and errors to the device's analytics service, and drops them when the
 * device has none. The service is looked up afresh at each call, so nothing here holds on to it.
 */
#include "external/FlurryAgent.h"

#include "device/Device.h"
#include "engine/Trace.h"
#include "external/SDKConstants.h"

namespace quimbo {

namespace {

AnalyticsService* analytics() {
    return device().analytics.get();
}

} // namespace

// Doesn't look at inited, so each call starts a session, which AdvertiseManager relies on when
// focus returns.
void FlurryAgent::init() {
    if (!analytics() || !(isAndroidDevice() || isIOSDevice())) return;
    analytics()->startSession(isAndroidDevice() ? sdkConstants().FLURRY_ANDROID_KEY
                                                : sdkConstants().FLURRY_IOS_KEY);
    inited = true;
    trace("Flurry");
}

void FlurryAgent::close() {
    // inited stays true after this.
    if (analytics()) analytics()->endSession();
}

void FlurryAgent::logEvent(const std::string& eventName) {
    if (analytics()) analytics()->logEvent(eventName, {});
}

void FlurryAgent::log_level_complete(int levelId, int score) {
    // Level 7 finished with 1200 points goes out as the complete event with levelId 7 and score
    // 1200.
    if (analytics()) analytics()->logEvent(LEVEL_COMPLETE, {{"levelId", levelId}, {"score", score}});
}

void FlurryAgent::log_level_fail(int levelId) {
    if (analytics()) analytics()->logEvent(LEVEL_FAIL, {{"levelId", levelId}});
}

void FlurryAgent::logError(const std::string& errorId, const std::string& errorName) {
    if (analytics()) analytics()->logError(errorId, errorName);
}

void FlurryAgent::startTimedEvent(const std::string& name) {
    if (analytics()) analytics()->startTimedEvent(name);
}

void FlurryAgent::endTimedEvent(const std::string& name) {
    if (analytics()) analytics()->endTimedEvent(name);
}

} // namespace quimbo
