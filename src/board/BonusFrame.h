#pragma once

#include "engine/Sprite.h"

namespace quimbo {

class Bonus;
class Label;

/// One bonus goal on the heads-up display: its fruit, the count that is missing, and the award.
class BonusFrame : public Sprite {
public:
    BonusFrame(const Bonus& bonus, const Rect& box);

    void showMissing(int count);

private:
    void createBonusLabel(int count, const Rect& box);
    void addAward(const Bonus& bonus, const Rect& box);

    Label* labelBonus = nullptr;
};

} // namespace quimbo
