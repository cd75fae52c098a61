#pragma once

#include "engine/PerRun.h"
#include "engine/Sprite.h"

namespace quimbo {

/// Tells the player that a premium level has opened. Its statics carry that news from a result to the map.
class StarWindow : public Sprite {
public:
    static constexpr int none = -1;

    static inline RunValue<int> levelToUnlock{none}; ///< The premium level after the one last played.
    static inline RunValue<int> mapIdWithLevelToUnlock{none};
    static inline RunValue<bool> displayWindowIfPlayerHasStars; ///< The next map shows the star message.

    explicit StarWindow(std::string text);
};

} // namespace quimbo
