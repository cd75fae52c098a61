/*
 * Builds the window over a paused level and wires its buttons. Resuming, going home and giving up
 * are left to the caller's actions, while the switches act on the sound managers directly and help
 * loads the tutorial behind a cover. The buttons all pass through addMenuButton, which ties them
 * to the state of the board.
 */
#include "screens/level/PauseMenu.h"

#include "board/Board.h"
#include "external/FlurryAgent.h"
#include "screens/help/Tutorial.h"
#include "sounds/MusicManager.h"
#include "sounds/SoundEffectManager.h"
#include "widgets/WindowKit.h"

#include <algorithm>

namespace quimbo {

// The board is kept by reference and must outlive the menu. The actions are copied into the
// buttons, so a temporary will do.
PauseMenu::PauseMenu(const Board& board, const Rect& pauseButton, const Actions& actions) : board_(board) {
    addDim(*this);
    ImageButton& endGame = addMenuButton("butt_main_exit", actions.giveUp);
    endGame.cover(pauseButton);

    // The window follows the board: with board.x at 20 on a stage 600 wide, the margin is 18 and
    // the window 564 wide.
    const double margin = 0.9 * board.x;
    const Rect pausa{margin, 0.98 * board.y, stage().width - 2 * margin, 1.04 * board.height()};
    addImage(*this, "okno_bg").cover(pausa);

    ImageButton& endPausa = addMenuButton("butt_play_continue", actions.resume);
    ImageButton& endMusic = addSwitch(
        "butt_music", [] { return MusicManager::instance().musicActive(); },
        [] { MusicManager::instance().toggleMusic(); });
    ImageButton& endSound = addSwitch(
        "butt_sound", [] { return SoundEffectManager::instance().sfxActive(); },
        [] { SoundEffectManager::instance().toggleSfx(); });
    ImageButton& helpOn = addMenuButton("butt_help", [this] { loadHelp(); });
    ImageButton& homeButton = addMenuButton("butt_home", actions.goHome);

    const double middle = pausa.centre().x;
    const double side = 0.25 * pausa.width;
    // It straddles the window's top edge, but on a wide stage the board lies so near the stage's top that
    // it would stand partly above it.
    endPausa.fitWidth(0.3 * pausa.width)
        .place(anchor::top, {middle, std::max(0.0, pausa.y - 0.1 * pausa.width)});
    endMusic.fitWidth(side).place(anchor::left, pausa.at({0.05, 0.65}));
    endSound.fitWidth(side).place(anchor::right, pausa.at({0.95, 0.65}));
    // Help and home take their height from the sound button, which must therefore be placed first.
    // They end up 1.3 of its heights apart, one above and one below.
    helpOn.fitWidth(side).place(anchor::top, {middle, endSound.y - 0.65 * endSound.height()});
    homeButton.fitWidth(side).place(anchor::top, {middle, endSound.y + 0.65 * endSound.height()});
}

ImageButton& PauseMenu::addMenuButton(std::string_view name, std::function<void()> action) {
    ImageButton& button = addButton(*this, name, std::move(action));
    // Evaluated when the button asks, not when it is built, so a level that ends under the open
    // menu turns the button off.
    button.enabled = [this] { return !board_.ended(); };
    return button;
}

ImageButton& PauseMenu::addSwitch(const std::string& name, std::function<bool()> isOn,
                                  std::function<void()> toggle) {
    ImageButton& button = addMenuButton(name, std::move(toggle));
    // The name is captured by value, since the caller's string may be a temporary. The suffix
    // "_OFF" is the unpressed look of a switch that is on; one that is off gets "_UNACTIVE". The
    // flag passed in is ignored and the state read afresh.
    const auto showState = [&button, name, isOn = std::move(isOn)](bool) {
        button.setIdle(name + (isOn() ? "_OFF" : "_UNACTIVE"));
    };
    button.onRelease.add(button, showState);
    // Sets the first picture, before any release has happened.
    showState(false);
    return button;
}

void PauseMenu::loadHelp() {
    // A second tap during loading must not start another load or stack another cover.
    if (grayTut) return;
    grayTut = &addLoadingCover(*this);
    Content::loadTutorial(*grayTut, [this] { completeTutorial(); });
}

void PauseMenu::completeTutorial() {
    grayTut->dispose();
    Tutorial::startTutorial();
    FlurryAgent::logEvent(FlurryAgent::TUTORIAL_MENU);
}

} // namespace quimbo
