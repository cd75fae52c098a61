#pragma once

#include "content/BlockType.h"
#include "content/Content.h"
#include "content/ScoringTable.h"

#include <cstdint>

namespace quimbo {

class JsonView;
class LevelDisplay;

/// The score of the running level. Every amount is multiplied by the count, combo and end-of-level
/// multipliers of that moment, and the sum stops at the largest integer.
class Score {
public:
    /// Starts load chain B with the scoring file.
    static void loadThresholds();
    static void setScoring(JsonView file);

    explicit Score(LevelDisplay& display) : display_(display) {}

    int endLevelModifier = 1;

    int current() const { return _current; }

    /// It is the difference that is multiplied and added, so the score may land beyond that value.
    void setCurrent(std::int64_t value);

    void addPoints(int amount) { setCurrent(std::int64_t{_current} + amount); }
    void increaseScore(BlockType destroyed);

    void pointsFromDamagingChain() { addPoints(table_.damageChain); }
    void pointsFromDestroyingChain() { addPoints(table_.destroyChain); }
    void pointsFromDamagingStone() { addPoints(table_.damageStone); }
    void pointsFromFillingJar() { addPoints(table_.fillBigJar); }
    void pointsFromDamagingHive() { addPoints(table_.damageHive); }
    void pointsFromDamagingJar() { addPoints(table_.damageJar); }
    void pointsFromDestroyingJar() { addPoints(table_.destroyJar); }

    void increaseCount() { _count.increase(table_.count); }
    void increaseCombo() { _combo.increase(table_.combo); }
    void resetModifiers() { _count = _combo = {}; }

    void displayScore();
    bool isFirstStarGained() const;

private:
    struct Streak {
        int length = 0;
        int modifier = 1;

        void increase(const std::vector<Threshold>& bands);
    };

    int pointsFor(BlockType destroyed) const;

    LevelDisplay& display_;
    const ScoringTable& table_ = Content::scoring();
    int _current = 0;
    Streak _count; ///< Pieces destroyed since the board was last still.
    Streak _combo; ///< Cascade steps since then.
};

} // namespace quimbo
