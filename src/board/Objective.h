#pragma once

#include "content/LevelRecord.h"
#include "engine/Ref.h"

namespace quimbo {

class FruitPool;
class LevelDisplay;

/// The goal of the running level and the progress towards it.
class Objective : public Owner {
public:
    static inline Ref<Objective> currentObjective;

    /// A fruit goal without a real fruit draws one from the pool.
    Objective(LevelDisplay& display, VictoryType type, int goal, Fruit fruit, const FruitPool& pool);

    VictoryType type() const { return _type; }
    Fruit fruit() const { return _fruitType; }
    int goal() const { return _goal; }
    bool completed() const { return _completed; }

    /// What is still missing.
    int delta() const { return _goal - _current; }

    void increaseProgress(int amount = 1);
    void increaseGoal(int amount = 1) { _goal += amount; }
    void clear() { cancelAll(); }

private:
    LevelDisplay& display_;
    VictoryType _type{};
    Fruit _fruitType = Fruit::RANDOM;
    int _goal = 0;
    int _current = 0; ///< Stops at the goal.
    bool _completed = false;
};

} // namespace quimbo
