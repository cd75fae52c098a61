#pragma once

#include "engine/Sprite.h"

namespace quimbo {

class DailyRewardSlot;

/// A row of jars, of which the player opens one a day. They all hide the same reward.
class DailyRewardWindow : public Sprite {
public:
    static constexpr double OFFSET = 15;

    DailyRewardWindow();

    void destroy() { dispose(); }

private:
    void addJars(const Rect& box);
    void choose(DailyRewardSlot& jar);

    bool chosen_ = false;
};

} // namespace quimbo
