#pragma once

#include "device/SocialService.h"
#include "device/local/StandIn.h"
#include "device/local/StandInSheet.h"
#include "engine/LocalStore.h"
#include "engine/Ref.h"

namespace quimbo {

/// A social network with one make-believe account, which stays logged in from run to run.
class LocalSocial : public SocialService, private StandIn {
public:
    LocalSocial();

    void init(const std::string& appId) override;
    bool isAuthenticated() const override { return loggedIn_; }
    void authenticate(const std::string& readPermissions, const std::string& publishPermissions) override;
    void logOut() override;
    void showFeedDialog(const FeedPost& post) override;
    void showRequestDialog(const FriendRequest& request) override;

private:
    void setLoggedIn(bool loggedIn);
    void showDialog(std::string title, std::vector<std::string> paragraphs);

    /// Shows the sheet with a "Cancel" button added. It fails while another sheet is up.
    void ask(SheetContent content, SocialEvent canceled, SocialEvent failed);
    void announce(SocialEvent event);

    bool loggedIn_ = false;
    LocalStore store_;
    Ref<StandInSheet> sheet_;
};

} // namespace quimbo
