/*
 * Plays the social service with sheets for logging in, posting and inviting. Each of these records
 * the call and goes through ask, which allows one sheet at a time, and the player's choice comes
 * back through announce as a delayed event. The login state is stored at once, so it is already up
 * to date when its event arrives.
 */
#include "device/local/LocalSocial.h"

#include <nlohmann/json.hpp>

namespace quimbo {
namespace {

using nlohmann::json;

constexpr const char* loggedInKey = "loggedIn";

template <class Value>
json orNull(const std::optional<Value>& value) {
    // A missing value becomes a JSON null, which keeps the later arguments at their positions in
    // the list.
    return value ? json(*value) : json();
}

} // namespace

LocalSocial::LocalSocial()
    : StandIn("social"), store_("STAND_IN_SOCIAL", [this](JsonView file) {
          if (const auto stored = file.find(loggedInKey)) loggedIn_ = stored->asBool();
      }) {}

void LocalSocial::init(const std::string& appId) {
    record("init", json::array({appId}));
}

void LocalSocial::authenticate(const std::string& readPermissions, const std::string& publishPermissions) {
    record("authenticate", json::array({readPermissions, publishPermissions}));
    ask({.title = "Facebook",
         .paragraphs = {"Log in to share your scores and stars with your friends."},
         .notice = "It needs no account and no password.",
         .buttons = {{"Log in", [this] { setLoggedIn(true); }}}},
        SocialEvent::LoginCanceled, SocialEvent::LoginFailed);
}

void LocalSocial::logOut() {
    record("logOut");
    // Sends LoggedOut even when nobody was logged in.
    setLoggedIn(false);
}

void LocalSocial::showFeedDialog(const FeedPost& post) {
    record("showFeedDialog",
           json::array({post.name, post.caption, post.message, post.description, orNull(post.linkUrl),
                        orNull(post.imageUrl), orNull(post.extraParams)}));
    // Without a link the last paragraph is empty, and the window leaves empty paragraphs out.
    showDialog("Your post", {post.name + "\n" + post.caption, post.description, post.linkUrl.value_or("")});
}

void LocalSocial::showRequestDialog(const FriendRequest& request) {
    record("showRequestDialog",
           json::array({request.message, orNull(request.title), orNull(request.data), orNull(request.filters),
                        orNull(request.to), orNull(request.excludeIds), request.frictionless}));
    showDialog("Invite friends", {request.title.value_or(""), request.message});
}

void LocalSocial::setLoggedIn(bool loggedIn) {
    loggedIn_ = loggedIn;
    store_.set(loggedInKey, loggedIn);
    store_.flush();
    announce(loggedIn ? SocialEvent::LoggedIn : SocialEvent::LoggedOut);
}

void LocalSocial::showDialog(std::string title, std::vector<std::string> paragraphs) {
    ask({.title = std::move(title),
         .paragraphs = std::move(paragraphs),
         .notice = "Nothing is sent anywhere.",
         .buttons = {{"Post", [this] { announce(SocialEvent::DialogFinished); }}}},
        SocialEvent::DialogCanceled, SocialEvent::DialogFailed);
}

void LocalSocial::ask(SheetContent content, SocialEvent canceled, SocialEvent failed) {
    // The sheet that is already up stays as it is, and the failure arrives late like other
    // answers.
    if (sheet_) return announce(failed);
    // Serves both the "Cancel" button and a disposal from outside. They cannot both report,
    // because a button closes the sheet, which drops this callback, before its action runs.
    content.onDismissed = [this, canceled] { announce(canceled); };
    // Copies the callback, so this has to come before the content is moved into the sheet.
    content.buttons.push_back({"Cancel", content.onDismissed, SheetButton::Look::Decline});
    sheet_ = &StandInSheet::open(std::move(content));
}

void LocalSocial::announce(SocialEvent event) {
    answerLater([this, event] { onEvent.dispatch(event); });
}

} // namespace quimbo
