/*
 * Gives access to the run's device services and tells the platforms apart.
 */
#include "device/Device.h"

#include "engine/PerRun.h"
#include "engine/Platform.h"
#include "engine/Runtime.h"

namespace quimbo {

Device& device() {
    return perRun<Device>();
}

// The search is case-sensitive and matches anywhere in the text. Both platform checks can be
// false.
bool isAndroidDevice() {
    return platform().manufacturer.find("Android") != std::string::npos;
}

bool isIOSDevice() {
    return platform().manufacturer.find("iOS") != std::string::npos;
}

void openUrl(const std::string& url) {
    // Without an opener the request is silently dropped.
    if (device().urlOpener) device().urlOpener->open(url);
}

} // namespace quimbo
