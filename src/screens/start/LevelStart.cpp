/*
 * Clears the map and the menu, where they exist, and notes the level as last played before
 * GameScreen takes over.
 */
#include "screens/start/LevelStart.h"

#include "screens/level/GameScreen.h"
#include "screens/map/Map.h"
#include "screens/menu/MainMenu.h"

namespace quimbo {

void startLevel(int level) {
    if (Map::map) Map::map->clearAll();
    if (MainMenu::menu) MainMenu::menu->clear();
    Location::lastPlayed = Location::indexOf(level);
    GameScreen::startGame(level);
}

} // namespace quimbo
