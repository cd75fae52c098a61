#pragma once

#include "engine/Ref.h"
#include "engine/Sprite.h"

namespace quimbo {

struct ProductInfo;

/// Sells lives, aids and hampers at the store's prices. Only its back button closes it.
class Shop : public Sprite {
public:
    static constexpr double OFFSET = 10;
    static inline Ref<Shop> shop;

    /// With `destroyStarsBar` the shop's bar replaces the current one, and a new one is left behind.
    /// `openedFrom` is "menu" or "map"; any other origin logs no events.
    static void open(Sprite& parent, bool destroyStarsBar = false, std::string openedFrom = "");

    Shop(bool destroyStarsBar, std::string openedFrom);

    const std::string& openedFrom() const { return openedFrom_; }

    /// Logs whichever of the two events belongs to the shop's origin.
    void logEvent(const char* fromMenu, const char* fromMap) const;

private:
    void build();
    void listen();
    void createSlots(const std::vector<ProductInfo>& products);
    void close();

    bool destroyStarsBar_;
    std::string openedFrom_;
    Rect window_;
    Sprite* shelf_ = nullptr; ///< Holds the loading animation, then the slots.
    Ref<DisplayObject> loading_;
};

} // namespace quimbo
