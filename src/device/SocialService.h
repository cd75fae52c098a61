/*
 * Lets the game use a social network without knowing which implementation stands behind it.
 * Requests go in through methods that return nothing, and outcomes come back as SocialEvent values
 * on onEvent.
 */
#pragma once

#include "engine/Signal.h"

#include <map>
#include <optional>
#include <string>

namespace quimbo {

struct FeedPost {
    std::string name;
    std::string caption;
    std::string message;
    std::string description;
    // Unset differs from empty text: an implementation can tell a post without a link from one
    // whose link is blank.
    std::optional<std::string> linkUrl;
    std::optional<std::string> imageUrl;
    std::optional<std::map<std::string, std::string>> extraParams;
};

struct FriendRequest {
    std::string message;
    std::optional<std::string> title;
    std::optional<std::string> data;
    std::optional<std::string> filters;
    std::optional<std::string> to;
    std::optional<std::string> excludeIds;
    bool frictionless = false;
};

// An event carries no payload, so a listener that needs to know which dialog it belongs to must
// remember what it opened.
enum class SocialEvent {
    LoggedIn,
    LoggedOut,
    LoginCanceled,
    LoginFailed,
    DialogFinished,
    DialogCanceled,
    DialogFailed,
    RequestFailed,
    RequestResponse,
};

/// The social network. It shows its own log-in screen and dialogs, and keeps the log-in state.
class SocialService {
public:
    virtual ~SocialService() = default;

    virtual void init(const std::string& appId) = 0;
    virtual bool isAuthenticated() const = 0;
    virtual void authenticate(const std::string& readPermissions, const std::string& publishPermissions) = 0;
    virtual void logOut() = 0;
    virtual void showFeedDialog(const FeedPost& post) = 0;
    virtual void showRequestDialog(const FriendRequest& request) = 0;

    Signal<SocialEvent> onEvent;
};

} // namespace quimbo
