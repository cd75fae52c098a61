#pragma once

#include "engine/Sprite.h"

namespace quimbo {

class Image;

/// A closed jar with the day's reward hidden in it.
class DailyRewardSlot : public Sprite {
public:
    /// With the id of a premium package.
    explicit DailyRewardSlot(std::string reward);

    /// Fades the jar away, then grants the reward and calls back. A jar destroyed meanwhile grants nothing.
    void open(std::function<void()> onGranted);

    void destroy() { dispose(); }

private:
    void grant();

    std::string _reward;
    Image& _rewardImage;
    Image& _jar;
};

} // namespace quimbo
