#pragma once

// What greets the player on every new map. All of it goes on the game root.

namespace quimbo {

class DisplayObject;

/// Pays the rewards that the star total has newly reached, and says so.
void payStarRewards();

/// The blinking button; none when the adverts are off already.
DisplayObject* offerToRemoveAds();

/// Shows when the next life comes, if the player has none at all.
void warnWhenOutOfLives();

} // namespace quimbo
