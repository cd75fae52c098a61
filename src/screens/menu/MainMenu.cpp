#include "screens/menu/MainMenu.h"

#include "content/LyricsManager.h"
#include "core/Game.h"
#include "core/Utils.h"
#include "debug/PlayerStateDebug.h"
#include "engine/Tween.h"
#include "external/lives/DailyRewardWindow.h"
#include "external/partnerSDK/GiftizSDKExtension.h"
#include "external/payment/PaymentManager.h"
#include "external/premium/PremiumManager.h"
#include "external/premium/Shop.h"
#include "external/premium/StarsBar.h"
#include "external/social/Facebook.h"
#include "external/social/FacebookButton.h"
#include "screens/map/Map.h"
#include "screens/menu/MenuBackdrop.h"
#include "screens/menu/QuitDialog.h"
#include "screens/result/FinishScoreBoard.h"
#include "widgets/WindowKit.h"

namespace quimbo {
namespace {

constexpr double margin = 10;

void openShop() {
    Shop::open(*Game::game, false, "menu");
    if (StarsBar::starsBar) StarsBar::starsBar->touched = false;
}

std::string socialCaption() {
    return LyricsManager::text(Facebook::isLogged() ? "facebookLogOut" : "facebookLogIn");
}

void logInOrOut() {
    Facebook::isLogged() ? Facebook::logOut() : Facebook::logIn();
}

void shake(DisplayObject& button, Point home) {
    const auto offset = [] { return Utils::randRange(looksRandom(), -3, 3); };
    tween(button, 0.1, {.x = home.x + offset(), .y = home.y + offset(), .onComplete = [&button, home] {
                            shake(button, home);
                        }});
}

} // namespace

void MainMenu::newMenu() {
    if (menu) return;
    menu = &Game::game->add<MainMenu>();
    GiftizSDKExtension::init();
    menu->build();
}

void MainMenu::build() {
    listenToTheStore();
    DisplayObject& logo = addMenuBackdrop(*this);
    if (PlayerStateDebug::debugMode) onTap(logo, [this] { add<PlayerStateDebug>(); });
    addMainButtons();
    addSocialButton();
    addPartnerButton(logo.bounds().bottom() + 5);
    if (PremiumManager::checkIfDailyRewardIsAvailable()) Game::game->add<DailyRewardWindow>();
}

/// A grant or a restore takes the remove-ads button away once adverts are off. This menu has no such
/// button, so neither changes it; nor does an error.
void MainMenu::listenToTheStore() {
    PurchaseEvents& store = PaymentManager::instance();
    const auto leaveAsItIs = [](const auto&) {};
    store.EVENT_PURCHASE_SUCCESS.add(*this, leaveAsItIs);
    store.EVENT_PURCHASE_ERROR.add(*this, leaveAsItIs);
    store.EVENT_RESTORE_INFO_RECEIVED.add(*this, leaveAsItIs);
}

void MainMenu::addMainButtons() {
    const Rect playButton = addButton(*this, "butt_play_game", [this] { play(); })
                                .fitWidth(0.54 * stage().width)
                                .place({0.5, 1.05}, stage().centre())
                                .bounds();
    addButton(*this, "butt_shop", openShop)
        .fitWidth(0.26 * stage().width)
        .place(anchor::topLeft, playButton.at({0.75, 0.9}));
    addCornerButton(*this, "butt_main_exit", [this] { wantQuit(); });
}

void MainMenu::addSocialButton() {
    logInLogOutButton = &add<FacebookButton>(socialCaption(), logInOrOut);
    logInLogOutButton->fitWidth(0.35 * stage().width)
        .place(anchor::bottomRight, stage().at(anchor::bottomRight) - Point{margin, margin});
    for (Signal<>* change : {&Facebook::onLogIn(), &Facebook::onLogOut()})
        change->add(*this, [this] { logInLogOutButton->recreate(socialCaption(), logInOrOut); });
}

void MainMenu::addPartnerButton(double top) {
    Image* const button = GiftizSDKExtension::giftizButton();
    if (!button) return;
    addChild(*button);
    button->fitWidth(0.15 * stage().width).place(anchor::topRight, {stage().width - margin, top});
    shake(*button, {button->x, button->y});
    onTap(*button, GiftizSDKExtension::buttonClicked, {});
}

void MainMenu::play() {
    clear();
    FinishScoreBoard::setMapId();
    Map::open();
    Game::routes().clearSumsungBanner();
}

void MainMenu::wantQuit() {
    add<QuitDialog>();
}

void MainMenu::clear() {
    dispose();
    BorderFont::clearTextures();
}

} // namespace quimbo
