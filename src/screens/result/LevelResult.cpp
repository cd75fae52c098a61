/*
 * Takes a snapshot of the running level and judges it against the player's earlier best. The
 * snapshot has to be taken before the result is recorded, or the earlier best could already be
 * this attempt's.
 */
#include "screens/result/LevelResult.h"

#include "board/Board.h"
#include "content/Content.h"
#include "screens/level/GameScreen.h"

namespace quimbo {

LevelResult LevelResult::ofRunningLevel() {
    const Board& board = *Board::board;
    const int level = GameScreen::gameScreen->idLocatios;
    const LevelEntry& entry = Content::playerData().levels.at(std::size_t(level));
    LevelResult result{.level = level,
                       .score = board.score(),
                       .starScores = {board.firstStar, board.secondStar, board.thirdStar},
                       .previousBest = entry.highscore,
                       .previousStars = entry.stars};
    // Without an objective the goal stays empty, and won() is then true whatever the score.
    if (const Objective* goal = Objective::currentObjective)
        result.goal = {goal->type(), goal->fruit(), goal->goal(), goal->completed()};
    return result;
}

Constants::Outcome LevelResult::whichOne() const {
    if (!won()) return previousBest == 0 ? Constants::firstLost : Constants::nextLost;
    if (previousBest == 0) return Constants::firstWin;
    // Equalling the old best counts as a new high score.
    return score >= previousBest ? Constants::nextWinNewHighScore : Constants::nextWinWorse;
}

int LevelResult::howStars() const {
    int stars = static_cast<int>(starScores.size());
    // Counts down from the top, so the thresholds must rise: with 100, 200 and 300, a score of 250
    // gives 2.
    while (stars > 0 && score < starScores[std::size_t(stars - 1)])
        --stars;
    return stars;
}

} // namespace quimbo
