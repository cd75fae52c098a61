#pragma once

#include "engine/Sprite.h"
#include "external/premium/PremiumPackage.h"

namespace quimbo {

/// One choice of aids. A tap arms them and starts the level when the player owns them all, and buys
/// the product otherwise.
class MiniShopSlot : public Sprite {
public:
    MiniShopSlot(std::string_view picture, std::string caption, std::string productId,
                 std::vector<PackageType> types, std::function<void()> startLevel);

    const std::string& productId() const { return productId_; }
    const std::vector<PackageType>& types() const { return types_; }

private:
    void choose();

    std::string productId_;
    std::vector<PackageType> types_;
    std::function<void()> startLevel_;
};

} // namespace quimbo
