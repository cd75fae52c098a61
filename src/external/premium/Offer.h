#pragma once

#include <string>

namespace quimbo {

/// What premium and special packages have in common: all that a shop needs to show and sell one.
struct Offer {
    static constexpr int notInShop = -1;

    std::string id;
    std::string graphicName;
    std::string productId;
    int capacity = 0; ///< Uses added by one grant.
    bool removeAds = false;
    bool removePremiumLevels = false;
    bool shop = false;
    int shopPosition = notInShop;
};

} // namespace quimbo
