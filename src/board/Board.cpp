// Loading, layout and tear-down.

#include "board/Board.h"

#include "board/BlockBackground.h"
#include "board/NewHiveBar.h"
#include "board/TimeClass.h"
#include "engine/Scheduler.h"
#include "external/premium/PremiumManager.h"
#include "rules/GridBuilder.h"

#include <cmath>
#include <utility>

namespace quimbo {

Board::Board(LevelDisplay& display) : display_(display) {
    board = this;
    onTouch.add(*this, [this](const Touch& touch) { input_.control(touch); });
    onFrame(*this, [this] {
        tipControl();
        jarReminderControl();
    });
}

void Board::loadBoard(const LevelRecord& level) {
    Game::levelActive = true;
    layOut(level);
    id = level.id;
    firstStar = level.firstStar;
    secondStar = level.secondStar;
    thirdStar = level.thirdStar;
    limitType = level.limitType;
    limitValue = level.limitValue + PremiumManager::getLimit();
    fruitPool = FruitPool(level.fruitPool);
    victory.emplace(display_, level.victoryType, level.victoryValue, level.victoryFruitType, fruitPool);
    Bonus::setBonusPool(level.bonusPool);
    bonus_.emplace(*this, display_);
    countMushroomLimit();

    grid_ = buildGrid(level, maker_, bonus_->rewardValue());
    if (goalIs(VictoryType::VICTORY_JARS) && victory->goal() == 0)
        grid_.forEachCell([&](Cell cell) { victory->increaseGoal(grid_.jars[cell]); });
    hives = grid_.cellsWhere([](const Piece& piece) { return piece.is(BlockType::HIVE_UPPER); });

    addPictures();
    hiveBar_ = &display_.playLayer().add<NewHiveBar>(display_.hiveBarBox());
    if (!hives.empty()) startHiveCycle();
    listenersOn = true;
}

namespace {

/// The side shrunk until the board, centred there with its cells rounded up and drawn a pixel larger,
/// stays within the room.
double sideWithin(double side, Point centre, const Rect& room, int columns, int rows) {
    const auto reaches = [&side](double middle, double from, double to, int cells) {
        const double start = middle - side / 2;
        return start < from || start + cells * std::ceil(side / cells) + 1 > to;
    };
    while (side > 1 && (reaches(centre.x, room.x, room.right(), columns) ||
                        reaches(centre.y, room.y, room.bottom(), rows)))
        --side;
    return side;
}

} // namespace

void Board::layOut(const LevelRecord& level) {
    const auto [w, h] = stage().size();
    // Centred between the heads-up strips, the square takes 0.9 of the smaller side of the area beside
    // them. In landscape that area is W - 0.37 H wide, which on a squarer stage is more than they leave.
    const Rect between =
        Game::isVertical ? Rect{0, 0.14 * h, w, h - 0.31 * h} : Rect{0.2 * w, 0, 0.63 * w, h};
    const double areaWidth = Game::isVertical ? w : w - 0.37 * h;
    const double side = sideWithin(
        std::trunc(Constants::boardToScreenRatio * std::trunc(std::min(areaWidth, between.height))),
        between.centre(), display_.boardRoom(), level.dimensionX, level.dimensionY);
    moveTo(between.centre().x - side / 2, between.centre().y - side / 2);
    const auto share = [&](int cells) { return std::max(1.0, std::ceil(side / cells)); };
    cellSize_ = {share(level.dimensionX), share(level.dimensionY)};
}

Rect Board::localBounds() const {
    return {0, 0, grid_.dimsX * cellSize_.bWidth + 1, grid_.dimsY * cellSize_.bHeight + 1};
}

void Board::addPictures() {
    grid_.forEachCell([&](Cell cell) {
        if (!grid_[cell].is(BlockType::OBSTACLE)) add<BlockBackground>(cell, cellSize_);
    });
    grid_.forEachCell([&](Cell cell) {
        if (grid_.jars[cell] > 0) jars[cell] = &add<Jar>(cell, grid_.jars[cell], cellSize_);
    });
    grid_.forEachCell([&](Cell cell) { data[cell] = &add<Block>(grid_, cell, cellSize_); });
}

void Board::countMushroomLimit() {
    if (!goalIs(VictoryType::VICTORY_MUSHROOMS)) return;
    const int halfTheGoal = victory->goal() - victory->goal() / 2;
    maker_.maxMushroomsOnBoard = std::min(halfTheGoal, victory->delta());
}

/// The cell is empty until the caller fills it.
void Board::clearBlock(Cell cell) {
    std::exchange(data[cell], nullptr)->clear();
    grid_[cell] = {};
}

Block& Board::replacePiece(Cell cell, BlockType type, Fruit fruit, int clockSeconds) {
    clearBlock(cell);
    grid_[cell] = maker_.make(type, fruit, clockSeconds);
    data[cell] = &add<Block>(grid_, cell, cellSize_);
    return *data[cell];
}

void Board::changeType(Cell cell, BlockType type) {
    Piece& piece = grid_[cell];
    piece.type = type;
    if (type == BlockType::TIME_BONUS) data[cell]->addClock(piece.clock.emplace(Bonus::setRewardValue()));
    data[cell]->loadPicture();
}

/// The block belongs to that cell at once; a tween takes its picture there later.
void Board::moveBlockTo(Block& block, Cell cell) {
    data[cell] = &block;
    block.idX = cell.x;
    block.idY = cell.y;
}

void Board::activateTouch(bool on) {
    listenersOn = on && !ended_;
    timeLastSwap = TimeClass::time->getTime();
}

/// Every later change of the model goes through here, so none happens once the level has ended.
void Board::after(double seconds, std::function<void()> phase) {
    delayedCall(*this, seconds, [this, phase = std::move(phase)] {
        if (!ended_) phase();
    });
}

void Board::endTies() {
    if (board == this) Game::levelActive = false;
    if (bonus_) bonus_->clearBonus();
    if (victory) victory->clear();
    effects_.clear();
    listenersOn = false;
    Sprite::endTies();
}

} // namespace quimbo
