#pragma once

#include "engine/Ref.h"
#include "engine/Sprite.h"

namespace quimbo {

class StarsBarIcon;

/// The strip along the top of the map and the shops: lives, stars and aids.
class StarsBar : public Sprite {
public:
    static inline Ref<StarsBar> starsBar;

    /// Taps are acted on only while this is set.
    bool touched = false;

    /// Makes a new bar, the current one, on top of the parent.
    static StarsBar& display(Sprite& parent);

    /// `update` of the current bar, if there is one.
    static void updateCurrent();

    StarsBar();

    /// Recounts the lives and aids. The stars stay as they were when the bar was made.
    void update();

    void addToLayer(Sprite& layer);
    void destroy() { dispose(); }

private:
    void handle(const Touch& touch);

    StarsBarIcon* liveIcon = nullptr;
    StarsBarIcon* moveIcon = nullptr;
    StarsBarIcon* timeIcon = nullptr;
    StarsBarIcon* premiumIcon = nullptr;
};

} // namespace quimbo
