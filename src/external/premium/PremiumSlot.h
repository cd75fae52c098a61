#pragma once

#include "engine/Sprite.h"
#include "external/premium/Offer.h"

namespace quimbo {

/// One product on the shop's shelf: its picture, how many it holds and its price. A tap buys it.
class PremiumSlot : public Sprite {
public:
    PremiumSlot(const Offer& offer, std::string price);
};

/// Special packages are shown and sold just like premium ones.
using PremiumSpecialSlot = PremiumSlot;

} // namespace quimbo
