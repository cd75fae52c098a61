#include "rules/GridBuilder.h"

#include "engine/Trace.h"
#include "rules/BigJar.h"
#include "rules/MoveSearch.h"
#include "rules/Runs.h"

namespace quimbo {
namespace {

constexpr int mostDraws = 100;
constexpr int mostPasses = 200;

/// Fills the cell with the first draw that the run test accepts. False when it had to settle for less.
template <class Draw>
bool drawInto(Grid& grid, Cell cell, Draw draw) {
    for (int draws = 0; draws < mostDraws; ++draws) {
        grid[cell] = draw();
        if (checkIfCanBeShuffled(grid, cell, grid[cell]) || !grid[cell].joinsRuns()) return true;
    }
    return false;
}

/// One try at filling the grid from the level's cells.
class Pass {
public:
    Pass(const LevelRecord& level, PieceMaker& maker, int clockSeconds)
        : grid(level.dimensionX, level.dimensionY), level_(level), maker_(maker),
          clockSeconds_(clockSeconds) {
        grid.forEachCell([this](Cell cell) { fill(cell); });
    }

    Grid grid;
    bool drewFruit = false;
    bool leftRun = false;

private:
    const LevelCell& source(Cell cell) const { return level_.data[std::size_t(cell.x)][std::size_t(cell.y)]; }
    bool isRandom(Cell cell) const { return source(cell).fruit == Fruit::RANDOM; }
    Piece load(Cell cell) { return maker_.load(source(cell), cell, clockSeconds_); }

    void fill(Cell cell) {
        grid.jars[cell] = source(cell).jar;
        if (isRandom(cell)) return draw(cell);
        grid[cell] = load(cell);
        if (checkIfCanBeShuffled(grid, cell, grid[cell])) return;
        repair(cell, towards::left);
        repair(cell, towards::up);
    }

    void draw(Cell cell) {
        leftRun |= !drawInto(grid, cell, [&] { return load(cell); });
        drewFruit |= grid[cell].joinsRuns();
    }

    /// Draws the nearest random one again of the equal fruits that lead up to a fixed cell.
    void repair(Cell fixed, Cell way) {
        for (const Cell cell : {fixed + way, fixed + way * 2}) {
            if (!grid.contains(cell) || grid[cell].fruit != grid[fixed].fruit) return;
            if (isRandom(cell)) return draw(cell);
        }
        trace("Error in JSON - 3 same fruits along each other near {}, {}", fixed.x, fixed.y);
    }

    const LevelRecord& level_;
    PieceMaker& maker_;
    int clockSeconds_;
};

Grid firstPlayablePass(const LevelRecord& level, PieceMaker& maker, int clockSeconds) {
    for (int passes = 1;; ++passes) {
        Pass pass(level, maker, clockSeconds);
        const bool playable = !pass.leftRun && hasMove(pass.grid, maker.pool);
        if (playable || !pass.drewFruit || passes == mostPasses) return pass.grid;
    }
}

/// What is wrong with the hive half or jar quarter there; empty when nothing is.
std::string_view complaintAbout(const Grid& grid, Cell cell) {
    const Piece& piece = grid[cell];
    if (piece.is(BlockType::HIVE_UPPER) && !grid.holds(cell + towards::down, BlockType::HIVE_LOWER))
        return cell.y == grid.dimsY - 1 ? "HIVE_UPPER NA DOLNEJ KRAWEDZI" : "Brak HIVE_LOWER";
    if (piece.is(BlockType::HIVE_LOWER) && !grid.holds(cell + towards::up, BlockType::HIVE_UPPER))
        return cell.y == 0 ? "HIVE_LOWER NA GÓRNEJ KRAWEDZI" : "Brak HIVE_UPPER";
    if (piece.isBigJar() && !bigJarAt(grid, cell)) return "Error with BIGJAR hp";
    return {};
}

/// Replaces the pieces of broken hives and big jars.
void checkHives(Grid& grid, PieceMaker& maker) {
    grid.forEachCell([&](Cell cell) {
        const std::string_view complaint = complaintAbout(grid, cell);
        if (complaint.empty()) return;
        trace(complaint);
        drawInto(grid, cell, [&] { return maker.make(); });
    });
}

} // namespace

Grid buildGrid(const LevelRecord& level, PieceMaker& maker, int clockSeconds) {
    Grid grid = firstPlayablePass(level, maker, clockSeconds);
    maker.mushroomsOnBoard =
        int(grid.cellsWhere([](const Piece& piece) { return piece.is(BlockType::MUSHROOM); }).size());
    checkHives(grid, maker);
    return grid;
}

} // namespace quimbo
