/*
 * Turns drawings into levels and plays them in the running game. `playToTheEnd()` alternates
 * `makeAnyMove()` with a short wait until the board has ended, so falling pieces get time to
 * settle between moves.
 */
#include "support/LevelTest.h"

#include "core/Game.h"
#include "engine/JsonView.h"
#include "levelbake/LevelJson.h"
#include "rules/MoveSearch.h"

namespace quimbo {

LevelRecord levelOf(std::string_view drawing) {
    return LevelRecord::fromJson(JsonView(parseJson(levelbake::drawingToJson(drawing))));
}

Board& LevelTest::play(LevelRecord level) {
    // A running game is kept, so a test can play several levels in one launch.
    if (!Game::game) launch();
    game().level(0, std::move(level));
    return board();
}

void LevelTest::swap(Cell from, Cell to, double thenWait) {
    game().swap(from, to);
    game().wait(thenWait);
}

void LevelTest::makeAnyMove() {
    if (!board().listenersOn) return;
    Grid grid = board().grid();
    if (const auto moves = findAllAvailableMoves(grid, board().fruitPool); !moves.empty())
        game().swap(moves.front().firstPos, moves.front().secondPos);
    else if (shows("okno_info_bg"))
        game().press("okno_info_bg");
}

void LevelTest::playToTheEnd() {
    for (int turns = 0; !board().ended(); ++turns) {
        // At 0.25 seconds a turn this allows 1250 seconds of game time. The assertion leaves only
        // this function; the caller goes on.
        ASSERT_LT(turns, 5000) << "the level never ends";
        makeAnyMove();
        game().wait(0.25);
    }
}

} // namespace quimbo
