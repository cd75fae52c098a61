#pragma once

#include "android/network/NetworkInfo.h"
#include "android/utils/SmallIcon.h"
#include "device/ServiceSettings.h"

namespace quimbo {

/// The device queries of our Android extension, and the owner of its one context.
class AndroidDevice {
public:
    static constexpr const char* VERSION = "1.0.0";

    /// Made at the first use, and empty after `dispose`.
    static const Extension& context();
    static void dispose();

    static OptionalText serial() { return asText(context().call("serial")); }
    static OptionalText imei() { return asText(context().call("imei")); }
    static OptionalText os() { return asText(context().call("os")); }
    static OptionalText model() { return asText(context().call("model")); }
    static OptionalText getPackageName() { return asText(context().call("packageName")); }
    static int api() { return asInt(context().call("api")); }
    static std::vector<std::string> accounts();
    static bool isApplicationInstalled(const std::string& packageName);

    /// Milliseconds since the epoch, or -1.
    static double serverTime(const OptionalText& host = serviceSettings().timeServer);

    static void email(const OptionalText& receiver = {}, const OptionalText& subject = {},
                      const OptionalText& text = {});
    static void toast(const std::string& text, unsigned duration) { context().call("toast", text, duration); }
    static void launchApplication(const std::string& packageName) {
        context().call("launchApp", packageName);
    }
    static void lightsOut(unsigned time) { context().call("lightsOut", time); }

    static NetworkInfo networkInfo() { return NetworkInfo(context()); }
    static SmallIcon smallIcon() { return {}; }
};

} // namespace quimbo
