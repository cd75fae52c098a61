#pragma once

#include "content/LevelRecord.h"
#include "engine/Ref.h"

namespace quimbo {

class Board;
class BonusFrame;
class LevelDisplay;

/// A kind of reward, and the range of the number of fruits that earns it.
struct BonusType {
    BlockType type = BlockType::NOT_MARKED;
    int min = 0;
    int max = 0;
};

/// The side goal: collect enough of one fruit and a plain piece turns into a reward. Then the next goal
/// starts. With an empty pool it is only an empty frame.
class Bonus : public Owner {
public:
    static inline Ref<Bonus> currentBonus;

    // What the goals of a level are drawn from. Each pool is set once and lasts until `clearBonus`.
    static void
    setBonusPool(const std::optional<std::vector<BonusPoolEntry>>& list = {}); ///< None: the default.
    static void setFruitPool(const std::vector<Fruit>& fruits);

    /// Starts the first goal. Pools that are not set become the default pool and the board's fruits.
    Bonus(Board& board, LevelDisplay& display);

    /// The seconds of a clock piece, drawn afresh.
    static int setRewardValue();

    BlockType type() const { return _type; }
    Fruit fruit() const { return _fruit; }
    int goal() const { return _goal; }
    int progress() const { return _progress; }
    int rewardValue() const { return _rewardValue; }

    /// One piece of the goal's fruit was collected.
    void increaseProgress();

    /// Lays the goal's pictures out afresh.
    void redrawBonus();

    /// There is no goal any more, and there are no pools. The pictures stay.
    void clearBonus();

private:
    void startGoal();
    void showGoal();
    void reward();

    Board& board_;
    LevelDisplay& display_;
    BonusFrame* frame_ = nullptr; ///< Null with an empty pool.

    BlockType _type = BlockType::NOT_MARKED;
    Fruit _fruit = Fruit::RANDOM;
    int _goal = 0;
    int _progress = 0;
    int _rewardValue = 0;
};

} // namespace quimbo
