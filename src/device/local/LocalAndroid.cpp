/*
 * Answers the calls that the game makes to its Android extension. Each call is offered to the
 * notification tray, the dialogs and answerQuery() in turn, but only answerQuery() supplies the
 * return value. What happens in a dialog comes back later as a status event through reply().
 */
#include "device/local/LocalAndroid.h"

#include "device/Device.h"
#include "engine/Runtime.h"

namespace quimbo {
namespace {

constexpr const char* packageName = "com.vemkogames.quimbo";

/// Nothing here tells anything about the computer or its user.
NativeValue answerQuery(const NativeCall& call) {
    const std::string_view name = call.name;
    if (name == "serial") return "STANDIN0";
    if (name == "imei") return "000000000000000";
    if (name == "os") return "4.4";
    // API level 19 belongs to Android 4.4, so this and the "os" answer must change together.
    if (name == "api") return 19;
    if (name == "model") return "Local stand-in";
    if (name == "packageName") return packageName;
    if (name == "accounts") return "player@example.com";
    if (name == "isAppInstalled") return call.text(0) == packageName;
    if (name == "serverTime") return double(now().time_since_epoch().count());
    if (name == "networkAvailable" || name == "networkConnected" || name == "networkConnectedOrConnecting")
        return device().connectivity->available();
    // Calls meant for the tray or the dialogs end here too, and return an empty value.
    return {};
}

} // namespace

LocalAndroid::LocalAndroid(Host::Launcher launch)
    : LocalExtension(ExtensionId::android), tray_(std::move(launch)),
      dialogs_([this](StatusEvent event) { reply(std::move(event)); }) {}

void LocalAndroid::dispose() {
    LocalExtension::dispose();
    dialogs_.closeAll();
}

NativeValue LocalAndroid::handle(const NativeCall& call) {
    tray_.handle(call);
    dialogs_.handle(call);
    return answerQuery(call);
}

} // namespace quimbo
