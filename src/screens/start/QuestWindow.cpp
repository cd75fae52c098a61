/*
 * Builds the window that shows a level's stars and goals and offers two ways to play it.
 * createQuestWindow checks the level, replaces a window that is already open and lays out the new
 * one from the top down, each part placed by the boxes that earlier parts return. The play buttons
 * go to life_, which holds onNormalPlay and onPremiumPlay as its callbacks; both close the window
 * before they go on.
 */
#include "screens/start/QuestWindow.h"

#include "content/Content.h"
#include "content/GoalIcon.h"
#include "content/LyricsManager.h"
#include "core/Game.h"
#include "external/premium/MiniShop.h"
#include "external/premium/StarsBar.h"
#include "screens/LevelWindowKit.h"
#include "screens/start/LevelStart.h"
#include "widgets/ButtonRow.h"
#include "widgets/LayoutPixels.h"
#include "widgets/WindowFit.h"

#include <array>

namespace quimbo {
namespace {

/// A jar level that names no number asks for all of its jars.
int goalOf(const LevelRecord& record) {
    // Zero stands for "not given" with jars only; for other types it is returned as it is.
    if (record.victoryType != VictoryType::VICTORY_JARS || record.victoryValue != 0)
        return record.victoryValue;
    int jars = 0;
    // A negative jar value counts as none: cells of 2, -1 and 1 make 3.
    for (const auto& column : record.data)
        for (const LevelCell& cell : column)
            jars += std::max(cell.jar, 0);
    return jars;
}

} // namespace

void QuestWindow::createQuestWindow(int levelNumber) {
    // A level needs both a board and a save entry, so the shorter list sets the limit: with 60
    // boards and 12 entries, 11 is the last that opens.
    const auto known = std::min(std::ssize(Content::boards()), std::ssize(Content::playerData().levels));
    if (levelNumber < 0 || levelNumber >= known) return;
    if (quest) quest->clear();
    quest = &Game::game->add<QuestWindow>();
    // Set before makeWindow, whose parts read it for the stars, the goals and the number.
    level = levelNumber;
    WindowFit fit;
    quest->makeWindow();
    fit.place(*quest);
}

void QuestWindow::makeWindow() {
    const Rect frame = addLevelWindow(*this, 0.2 * stage().height);
    const Rect strap = addStars(frame);
    const Rect scoreFrame = addGoals(frame);
    addScaledText(*this, LyricsManager::text("goals"), {.fontSize = 40})
        .centreOn({frame.centre().x, (strap.bottom() + scoreFrame.y) / 2});
    addButtons(frame);
    addLevelNumber(*this, level);
}

/// Gives the strap's box.
Rect QuestWindow::addStars(const Rect& frame) {
    // Added before the strap so that he lies behind it, but placed after it, since he stands level
    // with its bottom edge.
    DisplayObject& gardener = addImage(*this, "sadownik2_500x400").fitHeight(0.3 * stage().height);
    const Rect strap = addImage(*this, "MENU-biezacych-wynikow_stars_bg")
                           .fitHeight(0.11 * stage().height)
                           .place(anchor::top, frame.topCentre())
                           .bounds();
    gardener.place(anchor::bottomLeft, {0.05 * stage().width, strap.bottom()});
    addStarRow(*this, strap, Content::playerData().levels[level].stars);
    return strap;
}

/// Gives the score frame's box.
Rect QuestWindow::addGoals(const Rect& frame) {
    const LevelRecord& record = Content::getBoard(level);
    const Size size{0.28 * stage().width, 0.085 * stage().height};
    const auto addFrame = [&](const std::string& caption, int value, double share) {
        // `share` is the frame's left edge. A lone frame runs from 0.35 to 0.63 of the stage's
        // width; a pair takes 0.15 to 0.43 and 0.58 to 0.86.
        const Rect box{share * stage().width, frame.centre().y - size.height / 2, size.width, size.height};
        return addFigure(*this, caption, value, box, /*sharesOfStage=*/true);
    };
    const std::string score = LyricsManager::text("score");
    // On a points level the score is itself the goal, so one frame is enough. Other levels show
    // the score of the first star beside their goal.
    if (record.victoryType == VictoryType::VICTORY_POINTS) return addFrame(score, record.victoryValue, 0.35);

    const Rect scoreFrame = addFrame(score, record.firstStar, 0.15);
    const Rect goalFrame = addFrame("x", goalOf(record), 0.58);
    whichType(record, goalFrame);
    return scoreFrame;
}

/// The icon of the goal's type, if it has one.
void QuestWindow::whichType(const LevelRecord& record, const Rect& goalFrame) {
    if (const auto icon = goalIconName(record.victoryType, record.victoryFruitType); !icon.empty()) {
        const Size box = keptShape({0.1 * stage().width, 0.07 * stage().height});
        hangGoalIcon(addImage(*this, icon).setSize(box.width, box.height), goalFrame);
    }
}

void QuestWindow::addButtons(const Rect& frame) {
    constexpr std::array row{RowButton{"butt_play_continue_OFF", 0.25},
                             RowButton{"butt_play_bonus_OFF", 0.75}};
    // 0.2 of the stage's height is the most they get; rowHeight lowers it where the two would
    // overlap.
    const double height = rowHeight(0.2 * stage().height, frame.width, row);
    const auto stand = [&](DisplayObject& button, double share) {
        // The same share is used on the button and on the frame, as rowHeight assumes: at 0.25, a
        // button 100 wide on a frame 400 wide has its left edge at 100 - 25 = 75.
        button.fitHeight(height).place({share, 0.5}, frame.at({share, 1}));
    };
    stand(addButton(*this, "butt_play_continue", [this] { onClickStartButton(); }), row[0].across);
    stand(addAidButton(*this, [this] { onClickPremiumButton(); }), row[1].across);
    addCornerButton(*this, "butt_main_close", [this] { onClickBackButton(); });
}

void QuestWindow::onNormalPlay() {
    // `level` is static, so it can still be read once the window is disposed of.
    clear();
    startLevel(level);
}

void QuestWindow::onPremiumPlay() {
    clear();
    MiniShop::open(*Game::game, level, {.openedFrom = "button"});
    StarsBar::starsBar->addToLayer(*Game::game);
}

} // namespace quimbo
