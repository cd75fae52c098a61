/*
 * Turns the signs of one drawn cell into a LevelCell, then gives the cells of a two-part hive or a
 * 2 x 2 jar their separate roles. parseCell sees one cell alone, so it marks each cell of such a
 * thing as its first part. joinParts runs later over the whole grid and turns the neighbours into
 * the other parts. Both report faults as DrawingError without a place, which the caller has to
 * add.
 */
#include "levelbake/Cells.h"

#include "levelbake/DrawingError.h"

#include <fmt/format.h>

#include <map>
#include <set>

namespace quimbo::levelbake {

namespace {

// The position plus one is the fruit's code, so 'a' at index 0 gives 1 and 'k' gives 2. Reordering
// the signs changes what existing drawings mean.
constexpr std::string_view fruitSigns = "akbplunsco"; // In the order of the fruit codes.

struct Piece {
    BlockType type;
    int hitpoints = 0;
};

const std::map<char, Piece> pieceSigns{
    {'#', {BlockType::OBSTACLE}},      {'x', {BlockType::STONE, 1}},
    {'X', {BlockType::STONE, 2}},      {'m', {BlockType::MUSHROOM}},
    {'H', {BlockType::HIVE_UPPER, 2}}, {'h', {BlockType::HIVE_UPPER, 1}},
    {'z', {BlockType::HIVE_UPPER, 0}}, {'E', {BlockType::HIVE_UPPER, -1}},
    {'J', {BlockType::JAR_MAIN, 4}},   {'-', {BlockType::LINE_HORIZONTAL}},
    {'|', {BlockType::LINE_VERTICAL}}, {'@', {BlockType::COLOR}},
    {'+', {BlockType::CROSS}},         {'%', {BlockType::CROSS_BOMB}},
    {'*', {BlockType::BOMB}},
};

// T{} stands for "not set yet", so a value equal to T{} would not be noticed as given. The jar,
// worm and fruit values passed here all start at 1.
template <typename T>
void setOnce(T& field, T value, std::string_view signs) {
    if (field != T{}) throw DrawingError(fmt::format("the signs of cell '{}' contradict each other", signs));
    field = value;
}

bool carriesFruit(BlockType type) {
    return type == BlockType::NOT_MARKED || type == BlockType::LINE_HORIZONTAL ||
           type == BlockType::LINE_VERTICAL;
}

/// Turns a cell that is drawn like `first` into another part of the same thing.
bool claim(Grid& grid, std::size_t x, std::size_t y, const LevelCell& first, Piece part) {
    // An x or y past the edge is turned down here, so joinParts can ask for neighbours without
    // checking. Fruit, jar and worm are neither compared nor changed: a covered cell keeps the
    // small jar drawn under it.
    if (x >= grid.size() || y >= grid[x].size()) return false;
    LevelCell& cell = grid[x][y];
    if (cell.type != first.type || cell.hitpoints != first.hitpoints) return false;
    cell.type = part.type;
    cell.hitpoints = part.hitpoints;
    return true;
}

} // namespace

LevelCell parseCell(std::string_view signs) {
    LevelCell cell;
    // The set drops repeated signs, so "aa" reads like "a", and yields the rest in character
    // order, so "1#" and "#1" give the same result.
    for (const char sign : std::set<char>(signs.begin(), signs.end())) {
        if (const auto piece = pieceSigns.find(sign); piece != pieceSigns.end()) {
            setOnce(cell.type, piece->second.type, signs);
            cell.hitpoints = piece->second.hitpoints;
        } else if (const auto index = fruitSigns.find(sign); index != std::string_view::npos) {
            setOnce(cell.fruit, static_cast<Fruit>(index + 1), signs);
        } else if (sign == '1' || sign == '2') {
            setOnce(cell.jar, sign - '0', signs);
        } else if (sign == 'w' || sign == 'W') {
            setOnce(cell.chain, sign == 'w' ? 1 : 2, signs);
        } else if (sign != '.') {
            throw DrawingError(fmt::format("unknown sign '{}' in cell '{}'", sign, signs));
        }
    }
    // These checks wait for the end of the loop, because a fruit or jar sign may come up before
    // the piece it clashes with.
    if (!carriesFruit(cell.type) && (cell.fruit != Fruit::RANDOM || cell.chain > 0))
        throw DrawingError(fmt::format("cell '{}': only plain and line pieces take a fruit or worm", signs));
    if (cell.type == BlockType::OBSTACLE && cell.jar > 0) throw DrawingError("a jar cannot stand in a hole");
    return cell;
}

// Reading order decides which cells begin a thing. Of four 'H' in one column, the first claims the
// second, which is then a HIVE_LOWER and begins nothing, and the third claims the fourth.
void joinParts(Grid& grid, std::size_t x, std::size_t y) {
    const LevelCell& first = grid[x][y];
    if (first.type == BlockType::HIVE_UPPER && !claim(grid, x, y + 1, first, {BlockType::HIVE_LOWER, -1}))
        throw DrawingError(fmt::format("the hive in column {} lacks its lower half", x + 1));
    if (first.type == BlockType::JAR_MAIN &&
        !(claim(grid, x + 1, y, first, {BlockType::JAR_SECONDARY, -1}) &&
          claim(grid, x, y + 1, first, {BlockType::JAR_SECONDARY, -2}) &&
          claim(grid, x + 1, y + 1, first, {BlockType::JAR_SECONDARY, -3})))
        throw DrawingError(fmt::format("the big jar in column {} does not cover 2 x 2 cells", x + 1));
}

} // namespace quimbo::levelbake
