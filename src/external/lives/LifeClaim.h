#pragma once

#include "engine/Owner.h"

#include <functional>
#include <string>

namespace quimbo {

/// The way from a window into a level: takes a life, or buys lives and goes on when they have come.
/// Make it a member of the window, which also owns its subscription.
class LifeClaim {
public:
    struct Paths {
        std::function<void()> onNormalPlay;
        std::function<void()> onPremiumPlay;

        /// Optional. While it answers true, purchases are somebody else's business.
        std::function<bool()> ignoresPurchases;
    };

    LifeClaim(Owner& window, Paths paths);
    LifeClaim(const LifeClaim&) = delete;
    LifeClaim& operator=(const LifeClaim&) = delete;

    void playNormally();
    void playWithAid();

private:
    void buyLives(bool normalPlay);
    void onPurchaseSuccess(const std::string& productId);

    Paths paths_;
    bool isNormalPlay = true; ///< The path on which a purchase goes on.
};

} // namespace quimbo
