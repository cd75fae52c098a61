#pragma once

#include "board/BoardEffects.h"
#include "board/BoardInput.h"
#include "board/Bonus.h"
#include "board/Jar.h"
#include "board/LevelDisplay.h"
#include "board/Objective.h"
#include "board/Score.h"
#include "engine/Runtime.h"
#include "engine/TweenQueue.h"
#include "rules/PieceMaker.h"
#include "rules/Swap.h"

namespace quimbo {

class NewHiveBar;

/// The running level. The rules change the grid at once; the board times the phases, has the blocks
/// follow, and keeps the score, the goals and the limit.
class Board : public Sprite, private StepEvents {
public:
    static inline Ref<Board> board;

    // The colours of a limit that is running out.
    static constexpr std::uint32_t fontColor = 0xBF0900;
    static constexpr std::uint32_t fontFrameColor = 0xFFFFFF;

    explicit Board(LevelDisplay& display);

    int id = 0;
    int firstStar = 0;
    int secondStar = 0;
    int thirdStar = 0;
    LimitType limitType = LimitType::MOVES_LIMIT;
    int limitValue = 0; ///< Moves or seconds left.
    FruitPool fruitPool;
    std::optional<Objective> victory;
    std::vector<Cell> hives; ///< The upper halves of those that live.
    bool listenersOn = false;

    /// Once, before anything else. Needs a running level clock.
    void loadBoard(const LevelRecord& level);
    void clearBoard() { dispose(); }

    int score() const { return _score.current(); }
    void setScore(int value) { _score.setCurrent(value); }
    void increaseProgress(int amount = 1) { victory->increaseProgress(amount); }
    const Grid& grid() const { return grid_; }
    Block& blockAt(Cell cell) const { return *data[cell]; }
    CellSize cellSize() const { return cellSize_; }
    bool belongToFruitPool(Fruit fruit) const { return fruitPool.contains(fruit); }

    /// The cells' box, whatever flies about.
    Rect localBounds() const override;

    /// No swap, cascade or bonus sequence is under way.
    bool settled() const { return settled_; }
    bool ended() const { return ended_; }

    /// Switches input, and restarts the wait for a hint. Input stays off once the level has ended.
    void activateTouch(bool on = true);

    /// The player's swap of two neighbours.
    void swapPosition(Swap swap);

    /// Puts a newly made piece in place of the one there.
    Block& replacePiece(Cell cell, BlockType type = {}, Fruit fruit = {}, int clockSeconds = 0);

    /// The piece there takes another type and its picture. As a clock piece it gets a new badge.
    void changeType(Cell cell, BlockType type);

    void shuffleBoard();
    void spawnChains(int amount);

    /// Ends the level and opens the result window half a second later. Later calls do nothing.
    void endLevel();

    /// The same for a level that is given up, whose cascade stops where it is.
    void giveUp();

protected:
    DisplayObject* hitTestLocal(Point local) override {
        return localBounds().contains(local) ? this : nullptr;
    }
    void endTies() override;

private:
    struct SpawnRecord {
        Cell cell;
        BlockType type;
        Fruit fruit;
    };

    // Board.cpp
    void layOut(const LevelRecord& level);
    void addPictures();
    void countMushroomLimit();
    void clearBlock(Cell cell);
    void moveBlockTo(Block& block, Cell cell);
    void after(double seconds, std::function<void()> phase);
    bool goalIs(VictoryType type) const { return victory->type() == type; }

    // BoardSwap.cpp
    void slide(Cell to);
    void nudge(Cell cell, Cell towards);
    void playSwap();
    void pieceFades(Cell cell) override;
    void fadeOutBlock(Cell cell);
    void fadeInBlock(Cell cell);
    void specialFired(BlockType type) override;
    void becameCross(Cell cell) override;
    void fruitCharged(Cell cell) override;

    // BoardCascade.cpp
    void checkBoard();
    void playFadeOut();
    void playFadeIn();
    void dropBlocks();
    void dropBlock(Cell cell);
    void reportDestroyed(const Piece& piece);
    void playDrop();
    void spawnSpecials();
    void playSpecial();

    // BoardDamage.cpp
    void dmgJar(Cell cell) override;
    void dealDmg();
    void dmgStone(Cell cell);
    void dmgChain(Cell cell);
    void fadeOutChain(Cell cell);
    void fadeInChain(Cell cell);
    void destroyChain(Cell cell);
    void dmgHive(Cell upper);
    void dmgBigJar(Cell main);
    void delayDmgJar(Cell main);
    void redrawBigJar(Cell main, int stage);

    // BoardEnding.cpp
    bool settle();
    void payForOneMove();
    void fireOneSpecial();
    std::vector<Cell> findAllSpecialsBlocks();
    std::vector<Cell> findStandardBlocks() const;
    void howManyMoves() { display_.showLimit(limitValue); }
    void stopPlay();

    // BoardIdle.cpp
    void tipControl();
    void markSuggestedMoves();
    void unmarkSuggestedMoves();
    void jarReminderControl();
    void markJars();
    void playShuffle(const PerCell<Cell>& origins);
    void startHiveCycle();
    void greyHiveBar();

    LevelDisplay& display_;
    Score _score{display_};
    std::optional<Bonus> bonus_;
    NewHiveBar* hiveBar_ = nullptr;
    BoardInput input_{*this};
    BoardEffects effects_{*this, display_.playLayer()};

    Grid grid_;
    PieceMaker maker_{fruitPool, rulesRandom()};
    Step step_{grid_, fruitPool, rulesRandom(), *this};
    std::optional<Swap> lastSwaps;
    std::vector<SpawnRecord> specialsToSpawn;
    std::vector<Cell> wormsHit_;
    int stepsPastGoal_ = 0; ///< Of the running cascade.
    bool settled_ = true;
    bool ended_ = false;

    CellSize cellSize_;
    PerCell<Block*> data;
    PerCell<Ref<Jar>> jars;
    TweenQueue fadeOutTweens;
    TweenQueue fadeInTweens;
    TweenQueue swapTweens;
    TweenQueue specialTweens;

    // In seconds of the level clock.
    int timeLastSwap = 0;
    int timeJarReminder = 2 - Constants::reminderDelay;

    bool tipDisplayed = false;
    std::array<Ref<Block>, 2> suggestedMoves;
    Handle hintEnd_;
};

} // namespace quimbo
