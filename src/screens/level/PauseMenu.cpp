#include "screens/level/PauseMenu.h"

#include "board/Board.h"
#include "external/FlurryAgent.h"
#include "screens/help/Tutorial.h"
#include "sounds/MusicManager.h"
#include "sounds/SoundEffectManager.h"
#include "widgets/WindowKit.h"

namespace quimbo {

PauseMenu::PauseMenu(const Board& board, const Rect& pauseButton, const Actions& actions) : board_(board) {
    addDim(*this);
    addMenuButton("butt_main_exit", actions.giveUp).cover(pauseButton);

    const double margin = 0.9 * board.x;
    const Rect window{margin, 0.98 * board.y, stage().width - 2 * margin, 1.04 * board.height()};
    addImage(*this, "okno_bg").cover(window);
    addMenuButton("butt_play_continue", actions.resume)
        .fitWidth(0.3 * window.width)
        .place(anchor::top, {window.centre().x, window.y - 0.1 * window.width});

    const double side = 0.25 * window.width;
    addSwitch(
        "butt_music", [] { return MusicManager::instance().musicActive(); },
        [] { MusicManager::instance().toggleMusic(); })
        .fitWidth(side)
        .place(anchor::left, window.at({0.05, 0.65}));
    ImageButton& sound = addSwitch(
        "butt_sound", [] { return SoundEffectManager::instance().sfxActive(); },
        [] { SoundEffectManager::instance().toggleSfx(); });
    const Rect row = sound.fitWidth(side).place(anchor::right, window.at({0.95, 0.65})).bounds();

    addMenuButton("butt_help", [this] { loadHelp(); })
        .fitWidth(side)
        .place(anchor::top, {window.centre().x, row.y - 0.65 * row.height});
    addMenuButton("butt_home", actions.goHome)
        .fitWidth(side)
        .place(anchor::top, {window.centre().x, row.y + 0.65 * row.height});
}

ImageButton& PauseMenu::addMenuButton(std::string_view name, std::function<void()> action) {
    ImageButton& button = addButton(*this, name, std::move(action));
    button.enabled = [this] { return !board_.ended(); };
    return button;
}

ImageButton& PauseMenu::addSwitch(const std::string& name, std::function<bool()> isOn,
                                  std::function<void()> toggle) {
    ImageButton& button = addMenuButton(name, std::move(toggle));
    const auto showState = [&button, name, isOn](bool) {
        button.setIdle(name + (isOn() ? "_OFF" : "_UNACTIVE"));
    };
    button.onRelease.add(button, showState);
    showState(false);
    return button;
}

void PauseMenu::loadHelp() {
    Sprite& cover = addLoadingCover(*this);
    const auto completeTutorial = [&cover] {
        cover.dispose();
        Tutorial::startTutorial();
        FlurryAgent::logEvent("tutotialMenu");
    };
    Content::loadTutorial(cover, completeTutorial);
}

} // namespace quimbo
