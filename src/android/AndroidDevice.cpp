#include "android/AndroidDevice.h"

#include "engine/PerRun.h"

namespace quimbo {
namespace {

struct SharedContext {
    Extension extension = Extension::create(ExtensionId::android);
};

} // namespace

const Extension& AndroidDevice::context() {
    return perRun<SharedContext>().extension;
}

void AndroidDevice::dispose() {
    perRun<SharedContext>().extension.dispose();
}

std::vector<std::string> AndroidDevice::accounts() {
    return splitList(asText(context().call("accounts")).value_or(""));
}

bool AndroidDevice::isApplicationInstalled(const std::string& packageName) {
    return asTruth(context().call("isAppInstalled", packageName));
}

double AndroidDevice::serverTime(const OptionalText& host) {
    return host && !host->empty() ? asReal(context().call("serverTime", host)) : -1;
}

void AndroidDevice::email(const OptionalText& receiver, const OptionalText& subject,
                          const OptionalText& text) {
    context().call("send", receiver.value_or(""), subject.value_or(""), text.value_or(""));
}

} // namespace quimbo
