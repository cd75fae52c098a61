#pragma once

#include "engine/Image.h"
#include "engine/PerRun.h"
#include "engine/Sprite.h"

namespace quimbo {

/// One level's marker on the map.
class Location : public Sprite {
public:
    // Places within an island, counted from its first level.
    static inline RunValue<int> lastPlayed{-1};   ///< Of the level last started or finished; -1 for none.
    static inline RunValue<int> highestAvailable; ///< Of the last open marker that was built.

    /// A first win has opened a level that no map has scrolled to yet.
    static inline RunValue<bool> newUnlocked;

    static constexpr std::string_view textureActiveOff = "butt_bg";
    static constexpr std::string_view textureActiveOn = "butt_bg_ON";
    static constexpr std::string_view textureActivePremiumOff = "butt_special_bg";
    static constexpr std::string_view textureActivePremiumOn = "butt_special_bg _ON";
    static constexpr std::string_view textureInactiveOff = "butt_unactive_OFF";
    static constexpr std::string_view textureInactiveOn = "butt_unactive_ON";
    static constexpr std::string_view textureInactivePremiumOff = "butt_unactive_premium_OFF";
    static constexpr std::string_view textureInactivePremiumOn = "butt_unactive_premium_ON";
    static constexpr std::string_view textureInactiveOffMap2 = "butt_unactive_2_OFF";
    static constexpr std::string_view textureInactiveOnMap2 = "butt_unactive_2_ON";
    static constexpr std::string_view textureInactivePremiumOffMap2 = "butt_unactive_premium_2_OFF";
    static constexpr std::string_view textureInactivePremiumOnMap2 = "butt_unactive_premium_2_ON";
    static constexpr std::string_view textureInactiveOffMap3 = textureInactiveOff;
    static constexpr std::string_view textureInactiveOnMap3 = textureInactiveOn;
    static constexpr std::string_view textureInactivePremiumOffMap3 = textureInactivePremiumOff;
    static constexpr std::string_view textureInactivePremiumOnMap3 = textureInactivePremiumOn;

    /// A level's place within the island that the player is on.
    static int indexOf(int level);

    Location(int level, int island);

    const int levelNumber;
    const int mapId;
    const bool available;

    void changeTextureLocation(std::string_view texture) { pic->setTexture(texture); }
    void clearLocation() { dispose(); }

private:
    struct Look {
        std::string_view idle;
        std::string_view pressed;
    };

    Look look() const;
    void addStars(int stars);
    void addNumber();
    void handle(const Touch& touch);
    void enter() const;

    const bool _paymentLevel;
    Image* pic = nullptr;
};

} // namespace quimbo
