/*
 * Turns touches into a selection or a swap request to the board. control() remembers the cell
 * where a touch began and, on release, treats the same cell as a tap and another cell as a swipe.
 * Both end in select() or in the board's swapPosition(), and the selection is cleared before a
 * swap is sent.
 */
#include "board/BoardInput.h"

#include "board/Board.h"

#include <cmath>
#include <utility>

namespace quimbo {

void BoardInput::control(const Touch& touch) {
    if (touch.phase == TouchPhase::Moved) return;
    // Taking the start out here means that a touch that ends, or a new one that begins, can't
    // reuse an old start, even if the board isn't listening.
    const std::optional<Cell> start = std::exchange(tStart, std::nullopt);
    if (!board_.listenersOn || touch.position == Touch::nowhere) return;

    const Cell cell = cellUnder(touch.position);
    if (touch.phase == TouchPhase::Began) {
        if (board_.blockAt(clamped(cell)).listens()) tStart = clamped(cell);
    } else if (start) {
        cell == *start ? tap(cell) : swipe(*start, cell);
    }
}

Cell BoardInput::cellUnder(Point onStage) const {
    // Floor, not truncation, so -0.3 becomes -1 and stays outside the grid instead of landing in
    // cell 0. The clamp comes first because converting a double beyond the range of int is
    // undefined.
    const auto whole = [](double value) { return int(std::floor(std::clamp(value, -1e6, 1e6))); };
    const Point local = board_.toLocal(onStage);
    return {whole(local.x / board_.cellSize().bWidth), whole(local.y / board_.cellSize().bHeight)};
}

Cell BoardInput::clamped(Cell cell) const {
    return {std::clamp(cell.x, 0, board_.grid().dimsX - 1), std::clamp(cell.y, 0, board_.grid().dimsY - 1)};
}

bool BoardInput::isFree(Cell cell) const {
    return board_.grid().contains(cell) && board_.grid()[cell].isMoveable;
}

void BoardInput::tap(Cell cell) {
    if (!isFree(cell)) return;
    if (!fBlock) return select(cell);

    const Cell selected = fBlock->cell();
    // Distance 0 deselects, 1 swaps, and anything more moves the selection to the new cell.
    const int distance = std::abs(cell.x - selected.x) + std::abs(cell.y - selected.y);
    if (distance > 1) return select(cell);
    clearSelection();
    if (distance == 1) board_.swapPosition({selected, cell});
}

void BoardInput::swipe(Cell from, Cell to) {
    const Cell way = to - from;
    // An exact diagonal has no main direction, so it selects the cell under the finger, pulled
    // back into the grid.
    if (std::abs(way.x) == std::abs(way.y)) {
        if (isFree(clamped(to))) select(clamped(to));
        return;
    }
    const Cell sideways = way.x > 0 ? towards::right : towards::left;
    const Cell upOrDown = way.y > 0 ? towards::down : towards::up;
    // Length doesn't matter, just the longer axis: from (2, 2) to (5, 1) swaps (2, 2) with (3, 2).
    // isFree() below also rejects a neighbour outside the grid.
    const Cell next = from + (std::abs(way.x) > std::abs(way.y) ? sideways : upOrDown);
    clearSelection();
    if (isFree(from) && isFree(next)) board_.swapPosition({from, next});
}

void BoardInput::select(Cell cell) {
    clearSelection();
    fBlock = &board_.blockAt(cell);
    fBlock->addFrame();
}

void BoardInput::clearSelection() {
    if (fBlock) fBlock->removeFrame();
    fBlock = nullptr;
}

void BoardInput::dropHeldSelection() {
    if (fBlock && !fBlock->piece().isMoveable) clearSelection();
}

} // namespace quimbo
