/*
 * Turns destroyed pieces and other events into points. The amounts come from the shared scoring
 * table and pass through setCurrent, which multiplies them, keeps the sum in range, shows it and
 * feeds a points objective. The two streaks raise their multipliers until resetModifiers.
 */
#include "board/Score.h"

#include "board/Board.h"
#include "content/JSONManager.h"
#include "engine/JsonView.h"
#include "engine/Trace.h"

#include <limits>

namespace quimbo {
namespace {

constexpr int largest = std::numeric_limits<int>::max();

} // namespace

void Score::loadThresholds() {
    JSONManager::loadScoring("scoring.json", setScoring);
}

void Score::setScoring(JsonView file) {
    // The shared table is overwritten in place, since each Score holds a reference to it.
    Content::scoring() = ScoringTable::fromJson(file);
    Content::loadPlayerData();
}

void Score::setCurrent(std::int64_t value) {
    std::int64_t gain = std::clamp<std::int64_t>(value, 0, largest) - _current;
    for (const int modifier : {_count.modifier, _combo.modifier, endLevelModifier})
        gain = std::clamp<std::int64_t>(gain * modifier, -_current, largest - _current);
    _current += int(gain);
    displayScore();

    Objective* objective = Objective::currentObjective;
    if (objective && objective->type() == VictoryType::VICTORY_POINTS) objective->increaseProgress(int(gain));
}

void Score::increaseScore(BlockType destroyed) {
    addPoints(pointsFor(destroyed));
}

int Score::pointsFor(BlockType destroyed) const {
    using enum BlockType;
    switch (destroyed) {
    case JAR_SECONDARY:
    // A hive or big jar fills several cells but pays once, through its upper or main piece.
    case HIVE_LOWER: return 0;
    case JAR_MAIN: return table_.bigJar;
    case HIVE_UPPER: return table_.destroyHive;
    case MUSHROOM: return table_.mushroom;
    case STONE: return table_.destroyStone;
    case NOT_MARKED:
    case STANDARD:
    case SPECIAL: return table_.standard;
    case TIME_BONUS: return table_.timeBonus;
    case LINE_HORIZONTAL: return table_.lineHorizontal;
    case LINE_VERTICAL: return table_.lineVertical;
    case COLOR: return table_.vortex;
    case CROSS: return table_.cross;
    case CROSS_BOMB: return table_.crossBomb;
    case BOMB: return table_.bomb;
    case OBSTACLE: break;
    }
    trace("Points given by default = no type {}specified", int(destroyed));
    return 0;
}

void Score::Streak::increase(const std::vector<Threshold>& bands) {
    // The search runs from the last band down and the first match wins. If none fits, the
    // multiplier stays as it was.
    if (length < largest) ++length;
    // The first band only describes the start, where the multiplier is 1.
    for (auto band = std::ssize(bands) - 1; band > 0; --band)
        if (bands[std::size_t(band)].inBounds(length)) {
            modifier = bands[std::size_t(band)].value;
            return;
        }
}

void Score::displayScore() {
    display_.showScore(_current);
}

bool Score::isFirstStarGained() const {
    return Board::board && _current >= Board::board->firstStar;
}

} // namespace quimbo
