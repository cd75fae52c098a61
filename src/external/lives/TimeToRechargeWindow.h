#pragma once

#include "external/lives/LivesWindow.h"

#include <chrono>

namespace quimbo {

class BorderFont;

/// Counts down to the next free life and then closes itself, or says that the lives are full.
class TimeToRechargeWindow : public LivesWindow {
public:
    explicit TimeToRechargeWindow(bool fullLives);

    /// Closes every one that lies on the game root.
    static void destroyAll();

private:
    void addClock();
    void showTime(BorderFont& clock, std::chrono::milliseconds left);
};

} // namespace quimbo
