#pragma once

#include "engine/Ref.h"
#include "engine/Sprite.h"
#include "external/premium/PremiumPackage.h"

namespace quimbo {

class MiniShopSlot;

/// How the mini shop was reached, and so where it leads.
struct MiniShopOptions {
    std::function<void()> onCloseShop; ///< Runs just before a level starts from the mini shop.
    bool openQuestWindow = true;       ///< Backing out reopens the level's start dialog.
    bool fail = false;                 ///< It came up by itself after repeated losses.
    std::string openedFrom;            ///< "button" or "auto"; any other origin logs no events.
};

/// The choice of aids just before a level. The caller has taken a life for the attempt; backing out
/// gives it back.
class MiniShop : public Sprite {
public:
    static inline Ref<MiniShop> miniShop;

    static void open(Sprite& parent, int level, MiniShopOptions options = {});

    MiniShop(int level, MiniShopOptions options);

    const std::string& openedFrom() const { return options_.openedFrom; }

    /// Logs whichever of the two events belongs to the mini shop's origin.
    void logEvent(const char* fromButton, const char* fromAuto) const;

private:
    void takeStarsBar();
    void addSlots(const Rect& window);
    void onPurchaseSuccess(const std::string& productId);
    void startLevel();
    void backOut();
    void close();

    int level_;
    MiniShopOptions options_;
    MiniShopSlot* limitTypeSlot = nullptr;
    MiniShopSlot* bonusSlot = nullptr;
    MiniShopSlot* allInOneSlot = nullptr;
    Sprite* starsBarLayerTemp = nullptr; ///< Where a borrowed star bar goes back to.
};

} // namespace quimbo
