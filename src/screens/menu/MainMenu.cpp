#include "screens/menu/MainMenu.h"

#include "core/Game.h"
#include "screens/menu/MenuBackdrop.h"
#include "screens/menu/QuitDialog.h"
#include "widgets/WindowKit.h"

namespace quimbo {

void MainMenu::newMenu() {
    if (menu) return;
    menu = &Game::game->add<MainMenu>();
    menu->build();
}

void MainMenu::build() {
    addMenuBackdrop(*this);
    addCornerButton(*this, "butt_main_exit", [this] { wantQuit(); });
}

void MainMenu::wantQuit() {
    add<QuitDialog>();
}

void MainMenu::clear() {
    dispose();
    BorderFont::clearTextures();
}

} // namespace quimbo
