#pragma once

#include "engine/Ref.h"
#include "engine/Sprite.h"

namespace quimbo {

class Board;
class ImageButton;

/// The window over a paused level. Its buttons are dead once the level has ended.
class PauseMenu : public Sprite {
public:
    struct Actions {
        std::function<void()> resume;
        std::function<void()> goHome;
        std::function<void()> giveUp;
    };

    PauseMenu(const Board& board, const Rect& pauseButton, const Actions& actions);

private:
    ImageButton& addMenuButton(std::string_view name, std::function<void()> action);
    ImageButton& addSwitch(const std::string& name, std::function<bool()> isOn, std::function<void()> toggle);
    void loadHelp();
    void completeTutorial();

    const Board& board_;
    Ref<Sprite> grayTut; ///< Covers the menu while the help pages load.
};

} // namespace quimbo
