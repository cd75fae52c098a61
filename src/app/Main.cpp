/*
 * Builds the running game in a fixed order and then reacts as its content arrives. The constructor
 * sets the device, subscribes the handlers and wires the routes before it starts any service, so
 * that signals raised from then on find their listeners. After that, loading drives it: the save
 * brings in payments and sound, and the graphics bring up the menu. The player's storage is
 * committed once Content reports both itself and its graphics loaded.
 */
#include "app/Main.h"

#include "board/Score.h"
#include "content/BundleCheck.h"
#include "content/Content.h"
#include "content/LyricsManager.h"
#include "core/Game.h"
#include "device/local/LocalDevice.h"
#include "engine/Runtime.h"
#include "external/AdvertiseManager.h"
#include "external/GameCenterManager.h"
#include "external/GoogleGamesManager.h"
#include "external/LeaderboardManager.h"
#include "external/Notifications.h"
#include "external/SDKConstants.h"
#include "external/lives/LiveRecharger.h"
#include "external/payment/PaymentManager.h"
#include "external/premium/PremiumManager.h"
#include "external/social/Facebook.h"
#include "screens/menu/MenuBackdrop.h"
#include "sounds/MusicManager.h"
#include "sounds/SoundEffectManager.h"

namespace quimbo {

Main::Main(Platform platform, const Host& host) : engine_(std::move(platform)) {
    _instance = this;
    device() = makeLocalDevice(host);
    listen();
    wireRoutes();
    startServices();
    splash_.load();
    placeRoot();
}

void Main::listen() {
    engine_.onActivate.add(owner_, [this] { onActivate(); });
    engine_.onDeactivate.add(owner_, [this] { onDeactivate(); });
    engine_.onExiting.add(owner_, [this] { onExiting(); });
    engine_.onContextRecreated.add(owner_, [this] { onContextRecreated(); });
    engine_.onTexturesRestored.add(owner_, [this] { onTexturesRestored(); });
    // Fires after every splash that was shown, those of a texture restore included, so init can be
    // called more than once in a launch.
    splash_.onRemoved.add(owner_, AdvertiseManager::init);
    Content::events().saveLoaded.add(owner_, [this] { onSaveLoaded(); });
    // This handler and the graphics one both try the commit, so it doesn't matter which of the two
    // loads ends last.
    Content::events().levelsLoaded.add(owner_, [this] { commitOnceLoaded(); });
    Content::events().graphicsLoaded.add(owner_, [this] { onGraphicsLoaded(); });
}

void Main::startServices() {
    checkBundleFiles(); // Before any service reads its own.
    sdkConstants();     // Read now, so that a missing one stops the start and not a later screen.
    PaymentManager::init();
    LeaderboardManager::init();
    Notifications::init();
    GoogleGamesManager::init();
    GameCenterManager::init();
    PremiumManager::init();
    Facebook::init();
}

void Main::placeRoot() {
    scene().add<Game>();
    LyricsManager::loadLyrics();
    Game::isVertical = wholeStage().width < wholeStage().height;
    Score::loadThresholds();
    // The recharger becomes a child of the Game added above, so that has to come first.
    Game::liveRecharger = &Game::game->add<LiveRecharger>();
    Game::liveRecharger->init();
}

void Main::prefetchFirstScreens() {
    // The splash joins the overlay in a call delayed by 0 seconds, so the engine has to advance
    // once before the draw list can hold it.
    engine_.advance({});
    engine_.drawList().prepareSheets();
    assets().loadNow(Content::gameGraphics);
    // Keeps the textures alive until onGraphicsLoaded has built the menu, and then drops them.
    prefetched_ = prefetchMenuBackdrop();
}

void Main::onSaveLoaded() {
    PaymentManager::joinLevelPackages();
    MusicManager::instance().init();
    SoundEffectManager::instance().init();
}

void Main::onGraphicsLoaded() {
    commitOnceLoaded();
    Game::showMenu();
    prefetched_.clear();
    LeaderboardManager::showSignInPage();
}

/// Until the whole bundle has proved sound, nothing is done to the player's files.
void Main::commitOnceLoaded() {
    if (Content::isLoaded() && Content::graphicsLoaded()) storage().commit();
}

} // namespace quimbo
