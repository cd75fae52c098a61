#pragma once

#include "board/LevelTimer.h"
#include "engine/Ref.h"

namespace quimbo {

class Scale9Sprite;

/// The bar that fills until the hives release their worms. Every level has one, if only a blank one.
class NewHiveBar : public Sprite {
public:
    static inline Ref<NewHiveBar> instance;

    explicit NewHiveBar(const Rect& box);

    Signal<> onFull;

    void addGraphics();

    /// The greyed bar of a level without hives.
    void addEmptyBar();

    void makeHiveTimer(int milliseconds, int ticks);
    void resetHiveTimer();
    void pauseHiveBar();
    void resumeHiveBar();
    void followRestore();

    /// Ends the cycle and takes the pictures away.
    void clear();

private:
    void tick();
    void complete();

    Rect box_;
    Scale9Sprite* fill_ = nullptr;
    std::optional<LevelTimer> timer_;
    int delay = 0;
    int repeatCount = 0;
};

} // namespace quimbo
