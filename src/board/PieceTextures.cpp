/*
 * Turns the state of a piece into the name of its texture. pieceTexture chooses by type: fruits go
 * through name tables, hives and big jars take their hit points from the cell that holds them, and
 * types without a case of their own end at specialTexture.
 */
#include "board/PieceTextures.h"

#include "engine/Trace.h"
#include "rules/BigJar.h"

namespace quimbo {
namespace {

using ByFruit = std::array<std::string_view, 10>;

// Both tables follow the order of Fruit's values, starting at 1, so a new fruit needs an entry at
// the same place in each. Some fruits share a picture.
constexpr ByFruit lineNames{"truskawka_jablko", "kiwi",   "jagoda",        "gruszka",
                            "cytryna_banan",    "sliwka", "cytryna_banan", "truskawka_jablko",
                            "wisnia",           "kokos"};

constexpr ByFruit splashes{"czasteczka_truskawka_jablko", "czasteczka_kiwi",
                           "czasteczka_jagoda",           "czasteczka_gruszka",
                           "czasteczka_banan_cytryna",    "czasteczka_sliwka",
                           "czasteczka_banan_cytryna",    "czasteczka_truskawka_jablko",
                           "czasteczka_truskawka_jablko", "czasteczka_kokos"};

std::string_view lookUp(const ByFruit& names, Fruit fruit) {
    // Fruit value 1 reads entry 0. The test keeps other values from indexing outside the table.
    return isRealFruit(fruit) ? names[std::size_t(fruit) - 1] : "";
}

std::string lineTexture(std::string prefix, Fruit fruit) {
    // Without the test, a piece with no real fruit would get the bare prefix as its name.
    return isRealFruit(fruit) ? prefix.append(lookUp(lineNames, fruit)) : "";
}

std::string hiveTexture(int hitPoints, std::string_view half) {
    // One hit point with "top" gives "gniazdo_os2_1x2_top"; a negative number gives the 3, and
    // other numbers give no digit.
    return fmt::format("gniazdo_os{}_1x2_{}", hitPoints < 0 ? "3" : hitPoints == 1 ? "2" : "", half);
}

std::string quarterTexture(const Grid& grid, Cell cell) {
    const auto main = bigJarAt(grid, cell);
    if (!main) return "";
    // The main cell holds the hit points for all quarters. A jar with maxBigJarHp shows stage 1,
    // and each lost point moves it one stage on. quarterOf must have an answer for a piece that
    // belongs to a jar.
    return bigJarTexture(Constants::maxBigJarHp + 1 - grid[*main].hitPoints, *quarterOf(grid[cell]));
}

} // namespace

std::string pieceTexture(const Grid& grid, Cell cell) {
    using enum BlockType;
    const Piece& piece = grid[cell];
    switch (piece.type) {
    case NOT_MARKED:
    case SPECIAL:
    case TIME_BONUS: return std::string(fruitName(piece.fruit));
    case LINE_HORIZONTAL: return lineTexture("arbuzo_poziomy_", piece.fruit);
    case LINE_VERTICAL: return lineTexture("arbuzo_pionowy_", piece.fruit);
    case OBSTACLE: return "empty";
    case STONE: return piece.hitPoints > 1 ? "plaster1" : piece.hitPoints == 1 ? "plaster2" : "";
    case MUSHROOM: return "moving_object1";
    case HIVE_UPPER: return hiveTexture(piece.hitPoints, "top");
    // The lower half reads the cell above it, so a hive must stay in one column with its upper
    // half on top.
    case HIVE_LOWER: return hiveTexture(grid[cell + towards::up].hitPoints, "bottom");
    case JAR_MAIN:
    case JAR_SECONDARY: return quarterTexture(grid, cell);
    // This is traced, and the piece still gets the neutral picture below.
    case STANDARD: trace("something went wrong, we got default pic"); break;
    default: break;
    }
    return std::string(specialTexture(piece.type));
}

std::string_view specialTexture(BlockType type) {
    switch (type) {
    case BlockType::COLOR: return "wir1";
    case BlockType::CROSS: return "krzyz1";
    case BlockType::CROSS_BOMB: return "krzyzowa_bomba";
    default: return "arbuzo_neutralny";
    }
}

std::string clockTexture(int seconds) {
    return "timer" + std::to_string(seconds);
}

std::string bigJarTexture(int stage, std::size_t quarter) {
    // The quarter must be 0 to 3: stage 2 and quarter 1 give "sloik2x2_2b".
    return fmt::format("sloik2x2_{}{}", stage, "abcd"[quarter]);
}

std::string_view splashTexture(Fruit fruit) {
    return lookUp(splashes, fruit);
}

} // namespace quimbo
