#pragma once

#include "device/AdvertServices.h"
#include "device/AnalyticsService.h"
#include "device/BillingService.h"
#include "device/ConnectivityMonitor.h"
#include "device/ExtensionContext.h"
#include "device/PartnerService.h"
#include "device/SocialService.h"
#include "device/UrlOpener.h"

#include <map>

namespace quimbo {

/// What the phone offers the game. A port fills one in; a service that the phone lacks stays null.
/// Services answer with events on the main thread, never inside the call that asked.
struct Device {
    using ContextMaker = std::function<std::shared_ptr<ExtensionContext>()>;

    std::unique_ptr<ConnectivityMonitor> connectivity; ///< The one service that is never null.
    std::unique_ptr<UrlOpener> urlOpener;
    std::unique_ptr<BillingService> billing;
    std::unique_ptr<AdMobService> adMob;
    std::unique_ptr<AdBuddizService> adBuddiz;
    std::unique_ptr<AnalyticsService> analytics;
    std::unique_ptr<SocialService> social;
    std::unique_ptr<PartnerService> partner;
    std::map<std::string, ContextMaker, std::less<>> extensions; ///< By extension id.
};

/// The device of this run.
Device& device();

bool isAndroidDevice();
bool isIOSDevice();

/// Opens a web page where the device can.
void openUrl(const std::string& url);

} // namespace quimbo
