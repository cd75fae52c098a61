#pragma once

#include "engine/Date.h"
#include "engine/Owner.h"

namespace quimbo {

/// Tells the player on the map that a premium level has opened: at once when stars did it, or else when
/// its wait runs out.
class GateCountdown {
public:
    explicit GateCountdown(Owner& map) : map_(map) {}

    void begin();

private:
    void countDownTo(Date end);

    Owner& map_;
    Date _unlockDate;
    Handle ticking_;
};

} // namespace quimbo
