#include "app/Main.h"
#include "board/NewHiveBar.h"
#include "board/TimeClass.h"
#include "content/Content.h"
#include "core/Game.h"
#include "engine/Trace.h"
#include "external/lives/LiveRecharger.h"
#include "external/lives/TimeToRechargeWindow.h"
#include "external/premium/PremiumManager.h"
#include "external/premium/StarsBar.h"
#include "sounds/MusicManager.h"

namespace quimbo {
namespace {

void catchUpOnLives() {
    Game::liveRecharger->init();
    StarsBar::updateCurrent();
    if (PremiumManager::freeLivesAreFull()) TimeToRechargeWindow::destroyAll();
}

void setRestoring(bool restoring) {
    Game::isBeingRestored = restoring;
    if (TimeClass::time) TimeClass::time->followRestore();
    if (NewHiveBar::instance) NewHiveBar::instance->followRestore();
}

} // namespace

void Main::onDeactivate() {
    _musicOnBeforePause = MusicManager::instance().musicActive();
    if (_musicOnBeforePause) MusicManager::instance().toggleMusic(false);
    Game::liveRecharger->stopRecharge();
}

void Main::onActivate() {
    if (_musicOnBeforePause) MusicManager::instance().toggleMusic(false);
    catchUpOnLives();
}

void Main::onExiting() {
    trace("application exiting !");
}

void Main::onContextRecreated() {
    setRestoring(true);
    splash_.load();
}

void Main::onTexturesRestored() {
    // Before the graphics have loaded, the splash is the start-up's and the first menu removes it.
    if (Content::graphicsLoaded()) removeSplash();
    setRestoring(false);
}

} // namespace quimbo
