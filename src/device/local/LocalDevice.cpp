#include "device/local/LocalDevice.h"

#include "device/local/LocalBilling.h"
#include "device/local/LocalNetwork.h"
#include "device/local/LocalUrlOpener.h"

namespace quimbo {
namespace {

void addCommonServices(Device& phone, const Host& host) {
    phone.urlOpener = std::make_unique<LocalUrlOpener>(host.launch);
    phone.billing = std::make_unique<LocalBilling>();
}

} // namespace

Device makeLocalDevice(const Host& host) {
    Device phone;
    phone.connectivity = std::make_unique<LocalNetwork>();
    if (isAndroidDevice() || isIOSDevice()) addCommonServices(phone, host);
    return phone;
}

} // namespace quimbo
