#include "device/local/LocalDevice.h"

#include "device/ServiceSettings.h"
#include "device/local/HttpProbe.h"
#include "device/local/LocalAdBuddiz.h"
#include "device/local/LocalAdMob.h"
#include "device/local/LocalAnalytics.h"
#include "device/local/LocalAndroid.h"
#include "device/local/LocalBilling.h"
#include "device/local/LocalChartboost.h"
#include "device/local/LocalNetwork.h"
#include "device/local/LocalPartner.h"
#include "device/local/LocalSocial.h"
#include "device/local/LocalUrlOpener.h"

namespace quimbo {
namespace {

std::unique_ptr<ConnectivityMonitor> makeMonitor(bool mayProbe) {
    // The settings are read only when probing is allowed, because the first test cuts the second
    // short.
    if (mayProbe && !serviceSettings().probeAddress.empty()) return std::make_unique<HttpProbe>();
    return std::make_unique<LocalNetwork>();
}

void addAndroidServices(Device& phone, const Host& host, const std::shared_ptr<AdvertCard>& card) {
    phone.adMob = std::make_unique<LocalAdMob>(card);
    // Dereferences the monitor, so connectivity must be set before this runs.
    phone.partner = std::make_unique<LocalPartner>(*phone.connectivity);
    // Stores a factory, not an object. It captures host by value because it may run after the
    // caller's Host is gone.
    phone.extensions[ExtensionId::android] = [host] { return std::make_shared<LocalAndroid>(host.launch); };
    phone.extensions[ExtensionId::chartboost] = [card] { return std::make_shared<LocalChartboost>(card); };
}

void addCommonServices(Device& phone, const Host& host, const std::shared_ptr<AdvertCard>& card) {
    phone.adBuddiz = std::make_unique<LocalAdBuddiz>(card);
    phone.analytics = std::make_unique<LocalAnalytics>();
    phone.social = std::make_unique<LocalSocial>();
    phone.urlOpener = std::make_unique<LocalUrlOpener>(host.launch);
    // Can throw BadBundle, which then leaves makeLocalDevice() as well.
    phone.billing = std::make_unique<LocalBilling>();
}

} // namespace

Device makeLocalDevice(const Host& host) {
    const bool isPhone = isAndroidDevice() || isIOSDevice();
    const auto card = std::make_shared<AdvertCard>();
    Device phone;
    phone.connectivity = makeMonitor(isPhone && host.mayProbe);
    if (isPhone) addCommonServices(phone, host, card);
    if (isAndroidDevice()) addAndroidServices(phone, host, card);
    return phone;
}

} // namespace quimbo
