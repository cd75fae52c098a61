/*
 * Fills the table of routes through which other code opens screens, and puts up the main menu.
 * Each time the menu is shown, the splash is told to go, and the new menu is followed by the
 * tutorial, an advert or nothing.
 */
#include "app/Main.h"
#include "core/Game.h"
#include "external/AdvertiseManager.h"
#include "external/FlurryAgent.h"
#include "screens/help/Tutorial.h"
#include "screens/menu/MainMenu.h"
#include "screens/result/FinishScoreBoard.h"
#include "screens/start/LevelStart.h"
#include "screens/start/QuestWindow.h"
#include "sounds/MusicManager.h"

namespace quimbo {

void Main::wireRoutes() {
    Routes& routes = Game::routes();
    routes.showMenu = [this](bool showAdvertise) { showMenu(showAdvertise); };
    routes.createQuestWindow = QuestWindow::createQuestWindow;
    routes.startLevel = startLevel;
    routes.createScoreBoard = FinishScoreBoard::createScoreBoard;
    routes.clearSumsungBanner = [this] { clearSumsungBanner(); };
}

void Main::showMenu(bool showAdvertise) {
    removeSplash();
    // The flag keeps a later return to the menu from starting the track over.
    if (!Game::musicStarted) {
        MusicManager::instance().playMusic(SoundEnum::MENU_MUSIC);
        Game::musicStarted = true;
    }
    MainMenu::newMenu();
    if (Game::showTutorial) {
        // Cleared before the tutorial starts, so it runs once per request. It also takes the place
        // of an advert due at the same time.
        Game::showTutorial = false;
        Tutorial::startTutorial();
        FlurryAgent::logEvent(FlurryAgent::TUTORIAL_MENU);
    } else if (showAdvertise) {
        AdvertiseManager::showFullScreenAd();
    }
}

} // namespace quimbo
