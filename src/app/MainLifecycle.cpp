/*
 * Carries the game through losing and regaining focus, exiting, and losing its drawing context.
 * Deactivation schedules reminders, silences the music and stops the recharge of lives; activation
 * reverses each of these. When the context is recreated, a splash goes up and the level's clock
 * and hive bar are told of the restore, until the textures are back.
 */
#include "app/Main.h"
#include "board/NewHiveBar.h"
#include "board/TimeClass.h"
#include "content/Content.h"
#include "content/LyricsManager.h"
#include "core/Game.h"
#include "engine/Trace.h"
#include "external/AdvertiseManager.h"
#include "external/Notifications.h"
#include "external/lives/LiveRecharger.h"
#include "external/lives/TimeToRechargeWindow.h"
#include "external/partnerSDK/GiftizSDKExtension.h"
#include "external/premium/PremiumManager.h"
#include "external/premium/StarsBar.h"
#include "sounds/MusicManager.h"

namespace quimbo {
namespace {

void scheduleReminders() {
    Notifications::createTwoDaysNotification();
    Notifications::createFirstWeekNotification();
    Notifications::createSecondWeekNotification();
    Notifications::createThirdWeekNotification();
    const int seconds = Game::liveRecharger->getTimeToRechargeAllLives();
    // notRecharging is a marker and not a time, so no reminder may be made from it.
    if (seconds != LiveRecharger::notRecharging) Notifications::createMaxLivesNotification(seconds);
}

void cancelReminders() {
    Notifications::cancelTwoDaysNotification();
    Notifications::cancelFirstWeekNotification();
    Notifications::cancelSecondWeekNotification();
    Notifications::cancelThirdWeekNotification();
    Notifications::cancelMaxLivesNotification();
}

void catchUpOnLives() {
    // Starts the recharger again, which onDeactivate stopped.
    Game::liveRecharger->init();
    StarsBar::updateCurrent();
    if (PremiumManager::freeLivesAreFull()) TimeToRechargeWindow::destroyAll();
}

void setRestoring(bool restoring) {
    // The flag changes first, so that whoever is told below finds the new state. Clock and hive
    // bar are told only if they exist.
    Game::isBeingRestored = restoring;
    if (TimeClass::time) TimeClass::time->followRestore();
    if (NewHiveBar::instance) NewHiveBar::instance->followRestore();
}

} // namespace

void Main::onDeactivate() {
    GiftizSDKExtension::deactivate();
    if (LyricsManager::lyrics()) scheduleReminders();
    AdvertiseManager::focustLost();
    // Noted before the music is silenced, because onActivate can't tell afterwards whether it had
    // been playing.
    _musicOnBeforePause = MusicManager::instance().musicActive();
    if (_musicOnBeforePause) MusicManager::instance().toggleMusic(false);
    // Stopped only after scheduleReminders has asked the recharger for the time left.
    Game::liveRecharger->stopRecharge();
}

void Main::onActivate() {
    GiftizSDKExtension::activate();
    AdvertiseManager::focustGain();
    // The same toggle that silenced the music brings it back. Without the check it would start
    // music that was off before the pause.
    if (_musicOnBeforePause) MusicManager::instance().toggleMusic(false);
    cancelReminders();
    catchUpOnLives();
}

void Main::onExiting() {
    trace("application exiting !");
    Notifications::cancelAllNotifications();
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
