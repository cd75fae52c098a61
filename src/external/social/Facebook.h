#pragma once

#include "device/SocialService.h"
#include "engine/PerRun.h"

namespace quimbo {

/// Logging in and sharing. Where the device has no social extension, it does nothing.
class Facebook {
public:
    static void init();

    static Signal<>& onLogIn();
    static Signal<>& onLogOut();

    static bool isLogged();
    static void logIn();
    static void logOut();

    /// Opens the feed dialog, whether or not the player is logged in.
    static void share(const FeedPost& post);

    /// What a share button does: shares at once, or logs in and shares as soon as that succeeds. A window
    /// has at most one waiting share, which ends with it.
    static void shareAfterLogIn(Owner& window, FeedPost post);

    static void inviteFriends(const FriendRequest& request);

private:
    static inline RunValue<bool> isSupported;
};

} // namespace quimbo
