// Building the screen, and its heads-up display.

#include "screens/level/GameScreen.h"

#include "board/Board.h"
#include "board/NewHiveBar.h"
#include "board/TimeClass.h"
#include "content/GoalIcon.h"
#include "content/LyricsManager.h"
#include "engine/Scheduler.h"
#include "external/premium/PremiumManager.h"
#include "widgets/BorderFont.h"
#include "widgets/Label.h"
#include "widgets/WindowKit.h"

#include <utility>

namespace quimbo {
namespace {

// At this many moves or seconds left, or fewer, the limit is written in the warning colours.
constexpr int lowLimit = 5;
constexpr TextColours warningColours{Board::fontColor, Board::fontFrameColor, 2};

} // namespace

void GameScreen::startGame(int levelNumber) {
    // The old screen has to go first: removeAll also clears the textures of BorderFont, which
    // would otherwise hit the texts of the new screen. gameScreen names the new one only after its
    // constructor has returned.
    if (gameScreen) gameScreen->removeAll();
    gameScreen = &Game::game->add<GameScreen>(levelNumber);
}

GameScreen::GameScreen(int levelNumber)
    : idLocatios(levelNumber), layout_(Game::isVertical ? LevelLayout::portrait(stage().size())
                                                        : LevelLayout::landscape(stage().size())),
      layer_(add<Sprite>()) {
    TimeClass::start(*this);
    addBackdrop();
    addPauseButton();
    // The bar is made before the board receives this screen as its display, since showScore uses
    // the bar at once.
    bar.emplace(layer_, layout_.bar);

    LevelDisplay& display = *this;
    board = &layer_.add<Board>(display);
    board->loadBoard(Content::getBoard(levelNumber));
    layer_.addChild(*board);

    // The star scores and the labels are read from the board, so this comes after loadBoard.
    bar->setStarScores({board->firstStar, board->secondStar, board->thirdStar});
    loadLabel();
    // Needs the limit label that loadLabel has just made.
    if (Game::isVertical) announceAid();
    addDivider();
    if (Game::isVertical && board->hives.empty()) NewHiveBar::instance->addEmptyBar();
    if (board->limitType == LimitType::TIME_LIMIT) onFrame(*this, [this] { watchTime(); });
}

void GameScreen::addBackdrop() {
    const bool upright = Game::isVertical;
    // Fitted to the longer side of the stage, so that a square picture covers the shorter side
    // too.
    Image& background = addImage(layer_, "lomvary_match3_bg_1280x1280px_1");
    (upright ? background.fitHeight(stage().height) : background.fitWidth(stage().width))
        .centreOn(stage().centre());
    addImage(layer_, upright ? "hud_ekran_pionowo_bg" : "hud_ekran_poziomo_lewo_bg")
        .cover(layout_.scoreBoard);
    addImage(layer_, upright ? "hud_ekran_pionowo_dol_bg11" : "hud_ekran_poziomo_prawo_bg")
        .cover(layout_.scoreBoardDown);
}

void GameScreen::addDivider() {
    const bool upright = Game::isVertical;
    Image& smallBar =
        addImage(layer_, upright ? "hud_ekran_pionowo_linia_podzialu" : "linia_podzialu_poziom");
    // The line runs along the score board's height on an upright stage and along its width
    // otherwise. It gets its length before it is centred.
    upright ? smallBar.setHeight(layout_.scoreBoard.height) : smallBar.setWidth(layout_.scoreBoard.width);
    smallBar.centreOn(layout_.divider);
}

void GameScreen::loadLabel() {
    const Objective& objective = *board->victory;
    const Rect& goal = layout_.goalFrame;
    labelMission = &addLabel("x", objective.goal(), goal);
    const double iconWidth = goal.width / 3;
    Image& target = addImage(layer_, goalIconName(objective.type(), objective.fruit()));
    // A third of the icon hangs over the frame's left edge: with a frame 180 wide at x 20, the
    // icon is 60 wide and starts at 0.
    target.fitWidth(iconWidth).place(anchor::left, {goal.x - iconWidth / 3, goal.centre().y});

    const bool moves = board->limitType == LimitType::MOVES_LIMIT;
    // Only the aid for this level's kind of limit counts, and its gilded frame appears only on an
    // upright stage.
    const bool aided = moves ? PremiumManager::moveLimit : PremiumManager::timeLimit;
    labelLimitType = &addLabel(LyricsManager::text(moves ? "moves" : "timeLeft"), board->limitValue,
                               layout_.limitFrame, aided && Game::isVertical, board->limitValue <= lowLimit);
    labelScore = &addLabel(LyricsManager::text("score"), board->score(), layout_.scoreFrame);
}

Label& GameScreen::addLabel(const std::string& caption, int value, const Rect& box, bool gilded, bool warns) {
    auto& label = layer_.add<Label>(caption, std::to_string(value),
                                    LabelStyle{.width = int(box.width),
                                               .height = int(box.height),
                                               .texture = gilded ? "hud_ramka_premium" : "hud_ramka1",
                                               .valueColours = warns ? warningColours : TextColours{}});
    // Not touchable, so that the label does not take taps itself.
    label.moveTo(box.x, box.y).touchable = false;
    return label;
}

/// The limit starts without its aid and swells to the full value.
void GameScreen::announceAid() {
    // limitValue already includes the aid. With an aid of 5 and a limit of 20 the label shows 15,
    // and after half a second it grows to 20.
    const int aid = PremiumManager::getLimit();
    if (aid == 0) return;
    labelLimitType->createTextValue(board->limitValue - aid);
    delayedCall(*this, 0.5, [this] {
        labelLimitType->animate(board->limitValue);
        // The value that grows back is the old one if the player has moved while it shrank.
        delayedCall(*this, 0.75, [this] { showLimit(std::max(0, board->limitValue)); });
    });
}

void GameScreen::showLimit(int left) {
    // The colours are chosen anew on each call, so a limit that rises from 5 to 6 loses the
    // warning.
    labelLimitType->changeText(std::to_string(left), left <= lowLimit ? warningColours : TextColours{});
}

void GameScreen::showScore(int score) {
    bar->announce(score);
    // A later score overwrites one still waiting. With 100, 160 and 220 before the refresh, the
    // bar hears three announcements, but the label changes once, to 220.
    newScore_ = score;
    refreshSoon();
}

void GameScreen::showGoal(int missing) {
    newGoal_ = missing;
    refreshSoon();
}

/// A drop changes the score once for each piece; the texts are laid out once, when it is done.
void GameScreen::refreshSoon() {
    // One pending call is enough, because it reads the stored values when it runs, not when it is
    // ordered.
    if (refresh_.active()) return;
    refresh_ = delayedCall(*this, 0, [this] {
        // Taking the value out empties the store, so a label whose value has not been reported
        // since the last refresh is left alone.
        if (const auto goal = std::exchange(newGoal_, {})) labelMission->changeText(std::to_string(*goal));
        if (const auto score = std::exchange(newScore_, {})) {
            labelScore->changeText(std::to_string(*score));
            bar->show(*score);
        }
    });
}

void GameScreen::removeAll() {
    // The texts are disposed of before the textures that they draw with are cleared.
    dispose();
    BorderFont::clearTextures();
}

} // namespace quimbo
