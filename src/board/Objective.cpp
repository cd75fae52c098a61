/*
 * Counts progress towards the level's goal and reports to the display what is missing after each
 * step.
 */
#include "board/Objective.h"

#include "board/LevelDisplay.h"
#include "engine/Runtime.h"
#include "engine/Trace.h"
#include "rules/FruitPool.h"

namespace quimbo {

Objective::Objective(LevelDisplay& display, VictoryType type, int goal, Fruit fruit, const FruitPool& pool)
    : display_(display) {
    if (currentObjective) {
        trace("We already have an objctive!");
        return;
    }
    currentObjective = this;
    _type = type;
    _goal = goal;
    if (type == VictoryType::VICTORY_FRUITS)
        _fruitType = isRealFruit(fruit) ? fruit : pool.draw(rulesRandom());
}

void Objective::increaseProgress(int amount) {
    // With goal 10 and progress 8, an amount of 5 adds 2. A negative amount takes progress back,
    // but a completed goal stays completed.
    _current += std::min(amount, delta());
    display_.showGoal(delta());
    if (delta() == 0) _completed = true;
}

} // namespace quimbo
