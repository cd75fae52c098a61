#pragma once

#include "core/Constants.h"
#include "rules/Cell.h"
#include "rules/Piece.h"

#include <array>
#include <vector>

namespace quimbo {

/// One value for each cell of the largest board.
template <class T>
class PerCell {
public:
    T& operator[](Cell cell) { return values_[indexOf(cell)]; }
    const T& operator[](Cell cell) const { return values_[indexOf(cell)]; }

private:
    static std::size_t indexOf(Cell cell) {
        return std::size_t(cell.x) * Constants::fruitsInCol + std::size_t(cell.y);
    }

    std::array<T, Constants::fruitsInRow * Constants::fruitsInCol> values_{};
};

/// As much of a piece as decides whether it matches, and where it stood.
struct ShallowCopy {
    Fruit fruit;
    BlockType type;
    Cell cell;
};

/// The pieces of a board and the jars under them: flat data, cheap to copy for a trial.
struct Grid : PerCell<Piece> {
    int dimsX = 0;
    int dimsY = 0;
    PerCell<int> jars; ///< Hit points; 0 or less is no jar.

    Grid() = default;
    Grid(int columns, int rows) : dimsX(columns), dimsY(rows) {}

    bool contains(Cell cell) const { return cell.x >= 0 && cell.x < dimsX && cell.y >= 0 && cell.y < dimsY; }
    bool holds(Cell cell, BlockType type) const { return contains(cell) && (*this)[cell].is(type); }

    ShallowCopy shallowCopy(Cell cell) const { return {(*this)[cell].fruit, (*this)[cell].type, cell}; }

    void restoreFrom(const ShallowCopy& copy) {
        (*this)[copy.cell].fruit = copy.fruit;
        (*this)[copy.cell].type = copy.type;
    }

    /// Column by column from the left, each from the top: the order in which every rule reads the board.
    template <class Visit>
    void forEachCell(Visit visit) const {
        for (int x = 0; x < dimsX; ++x)
            for (int y = 0; y < dimsY; ++y)
                visit(Cell{x, y});
    }

    template <class Test>
    std::vector<Cell> cellsWhere(Test test) const {
        std::vector<Cell> found;
        forEachCell([&](Cell cell) {
            if (test((*this)[cell])) found.push_back(cell);
        });
        return found;
    }
};

} // namespace quimbo
