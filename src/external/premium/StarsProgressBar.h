#pragma once

#include "engine/Sprite.h"

namespace quimbo {

/// The star total on a bar that fills on the way from one star reward to the next.
class StarsProgressBar : public Sprite {
public:
    explicit StarsProgressBar(int starTotal);
};

} // namespace quimbo
