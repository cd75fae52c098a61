/*
 * Runs the side goal of collecting a number of one fruit for a special piece. The reward and fruit
 * pools are shared through perRun storage and must be filled before a goal is drawn; the
 * constructor fills whichever is missing. Progress arrives from the board as pieces drop, and
 * reaching the goal places the reward and draws the next goal at once.
 */
#include "board/Bonus.h"

#include "board/Board.h"
#include "board/BonusFrame.h"
#include "core/Utils.h"
#include "engine/Trace.h"
#include "external/premium/PremiumManager.h"
#include "sounds/SoundEffectManager.h"
#include "widgets/WindowKit.h"

namespace quimbo {
namespace {

struct Pools {
    // An unset list means not chosen yet, while an empty one is a valid choice that shows an empty
    // frame and starts no goal.
    std::optional<std::vector<BonusType>> rewards;
    std::vector<Fruit> fruits; ///< Each fruit once, so all are equally likely.
};

Pools& pools() {
    return perRun<Pools>();
}

} // namespace

void Bonus::setBonusPool(const std::optional<std::vector<BonusPoolEntry>>& list) {
    // The first list set stays in force until clearBonus() empties the pools.
    if (pools().rewards) return trace("We already have Bonus Pool");
    std::vector<BonusType>& rewards = pools().rewards.emplace();
    if (!list) {
        rewards = {{BlockType::CROSS, 20, 40}, {BlockType::COLOR, 15, 30}, {BlockType::TIME_BONUS, 10, 20}};
        return;
    }
    for (const auto& [type, min, max] : *list) {
        // An entry that lacks any of its three values is skipped, and the rest are still used.
        if (type && min && max)
            rewards.push_back({*type, *min, *max});
        else
            trace("we have error in JSON at bonus pool");
    }
}

void Bonus::setFruitPool(const std::vector<Fruit>& fruits) {
    std::vector<Fruit>& distinct = pools().fruits;
    if (!distinct.empty()) return trace("We already have Fruit Pool");
    for (const Fruit fruit : fruits)
        if (std::ranges::find(distinct, fruit) == distinct.end()) distinct.push_back(fruit);
}

Bonus::Bonus(Board& board, LevelDisplay& display) : board_(board), display_(display) {
    // A second bonus stays inert: it gets no frame, so increaseProgress() returns at once.
    if (currentBonus) {
        trace("We already have a bonus");
        return;
    }
    if (!pools().rewards) setBonusPool();
    if (pools().fruits.empty()) setFruitPool(board.fruitPool.entries());
    currentBonus = this;
    if (pools().rewards->empty())
        addImage(display.playLayer(), "hud_ramka1_empty").cover(display.bonusFrameBox());
    else
        startGoal();
}

void Bonus::clearBonus() {
    // The pools are shared, so they are cleared just by the bonus that is current.
    if (currentBonus == this) pools() = {};
    cancelAll();
}

int Bonus::setRewardValue() {
    constexpr std::array<int, Constants::numberOfTimeBonuses> seconds{
        Constants::timeBonusSmall, Constants::timeBonusMedium, Constants::timeBonusBig};
    return rulesRandom().pick(seconds);
}

void Bonus::startGoal() {
    Random& random = rulesRandom();
    const BonusType& entry = random.pick(*pools().rewards);
    const bool isClock = entry.type == BlockType::TIME_BONUS;
    const auto aided = isClock ? PremiumManager::getTimeBonus() : PremiumManager::getBonus();
    // A range from PremiumManager takes precedence; the pool entry's own range is the fallback.
    const auto [low, high] = aided.value_or(GoalRange{entry.min, entry.max});

    _type = entry.type;
    _fruit = random.pick(pools().fruits);
    _goal = Utils::randRange(random, low, high);
    // Clocks carry their seconds in this value; other rewards leave it at 0.
    _rewardValue = isClock ? setRewardValue() : 0;
    _progress = 0;
    showGoal();
}

void Bonus::redrawBonus() {
    if (frame_) showGoal();
}

void Bonus::showGoal() {
    if (frame_) frame_->dispose();
    frame_ = &display_.playLayer().add<BonusFrame>(*this, display_.bonusFrameBox());
}

void Bonus::increaseProgress() {
    if (!frame_ || currentBonus != this) return;
    // With a goal of 20, the 19th fruit shows 1 missing and the 20th pays out.
    if (++_progress < _goal) return frame_->showMissing(_goal - _progress);
    // Must precede startGoal(), which overwrites the type and value that the reward is made from.
    reward();
    startGoal();
}

void Bonus::reward() {
    playEffect(SoundEnum::BONUS);
    // Progress is reported in the middle of a drop, so doomed pieces are left out to keep the
    // reward off one that is about to go.
    const std::vector<Cell> candidates = board_.grid().cellsWhere([&](const Piece& piece) {
        return piece.is(BlockType::NOT_MARKED) && piece.isMoveable && !piece.doomed &&
               board_.belongToFruitPool(piece.fruit);
    });
    // With no suitable piece the reward is forfeited, and the next goal still begins.
    if (candidates.empty()) return;
    const Cell cell = rulesRandom().pick(candidates);
    // The piece keeps its fruit and changes just its type and value.
    board_.replacePiece(cell, _type, board_.grid()[cell].fruit, _rewardValue);
}

} // namespace quimbo
