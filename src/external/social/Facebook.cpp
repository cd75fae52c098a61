/*
 * Wraps the device's social service and turns its events into login and logout signals. init must
 * run first: it sets isSupported, which the other calls check before they touch the service.
 * Events arrive in onEvent, which traces them all and dispatches the two signals, and
 * shareAfterLogIn waits on the login one. The signals live in per-run state.
 */
#include "external/social/Facebook.h"

#include "device/Device.h"
#include "engine/Trace.h"
#include "external/FlurryAgent.h"
#include "external/SDKConstants.h"

namespace quimbo {
namespace {

struct FacebookState {
    Owner listening;
    Signal<> onLogIn;
    Signal<> onLogOut;
};

const char* handlerName(SocialEvent event) {
    switch (event) {
    case SocialEvent::LoggedIn: return "onFacebookLoggedIn";
    case SocialEvent::LoggedOut: return "onFacebookLoggedOut";
    case SocialEvent::LoginCanceled: return "onFacebookLoginCanceled";
    case SocialEvent::LoginFailed: return "onFacebookLoginFailed";
    case SocialEvent::DialogFinished: return "onFacebookDialogFinished";
    case SocialEvent::DialogCanceled: return "onFacebookDialogCanceled";
    case SocialEvent::DialogFailed: return "onFacebookDialogFailed";
    case SocialEvent::RequestFailed: return "onFacebookRequestFailed";
    // Leaves the switch so that the function ends in a return for any value.
    case SocialEvent::RequestResponse: break;
    }
    return "onFacebookRequestResponse";
}

void onEvent(SocialEvent event) {
    trace(handlerName(event));
    if (event == SocialEvent::LoggedIn) Facebook::onLogIn().dispatch();
    if (event == SocialEvent::LoggedOut) Facebook::onLogOut().dispatch();
}

} // namespace

void Facebook::init() {
    // isSupported also marks that init has run, so a second call adds no second listener.
    if (isSupported || !device().social) return;
    isSupported = true;
    // The listener is added before the service starts, so events raised during its init are not
    // missed.
    device().social->onEvent.add(perRun<FacebookState>().listening, onEvent);
    device().social->init(sdkConstants().FACEBOOK_APP_ID);
}

Signal<>& Facebook::onLogIn() {
    return perRun<FacebookState>().onLogIn;
}

Signal<>& Facebook::onLogOut() {
    return perRun<FacebookState>().onLogOut;
}

bool Facebook::isLogged() {
    // The flag is tested first because social may be null where it is false.
    return isSupported && device().social->isAuthenticated();
}

void Facebook::logIn() {
    if (isSupported && !isLogged())
        device().social->authenticate("user_likes,user_photos", "publish_actions");
}

void Facebook::logOut() {
    if (isLogged()) device().social->logOut();
}

void Facebook::share(const FeedPost& post) {
    if (!isSupported) return;
    FlurryAgent::logEvent(FlurryAgent::FACEBOOK_SHARE);
    device().social->showFeedDialog(post);
}

void Facebook::shareAfterLogIn(Owner& window, FeedPost post) {
    // Drops this window's earlier waiting share, so that repeated taps end in one dialog, for the
    // latest post.
    onLogIn().remove(window);
    if (isLogged()) return share(post);
    // Registered before logIn, in case the login succeeds at once. A cancelled login leaves the
    // share waiting for a later one.
    onLogIn().addOnce(window, [post = std::move(post)] { share(post); });
    logIn();
}

void Facebook::inviteFriends(const FriendRequest& request) {
    if (isSupported) device().social->showRequestDialog(request);
}

} // namespace quimbo
