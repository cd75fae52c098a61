#pragma once

#include "engine/Sprite.h"

#include <chrono>

namespace quimbo {

class BorderFont;

/// A square plate with the days, hours, minutes and seconds that are left of a wait.
class GateClock : public Sprite {
public:
    explicit GateClock(std::chrono::milliseconds left);

    void show(std::chrono::milliseconds left);

    /// How wide the text is on the plate, before any scaling.
    double faceWidth() const;

private:
    Rect plate_;
    BorderFont& text_;
};

} // namespace quimbo
