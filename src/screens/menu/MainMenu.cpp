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

#include <algorithm>

namespace quimbo {
namespace {

constexpr double margin = 10;

/// The buttons' widths, as shares of the width that they are laid out on.
struct ButtonWidths {
    double play;
    double shop;
    double social;
    double partner;
};

constexpr ButtonWidths uprightShares{.play = 0.54, .shop = 0.26, .social = 0.35, .partner = 0.15};
/// On a stage as short as 16 : 9 the shop and the log-in button stand in one column with the partner's
/// button, and at their upright shares each would cover another's middle.
constexpr ButtonWidths wideShares{.play = 0.54, .shop = 0.19, .social = 0.28, .partner = 0.15};

/// The buttons are laid out on the stage's width, but on a stage wider than 16 : 9 on the width of that
/// shape as tall as the stage: a share of a wider stage would push the shop off its bottom.
ButtonWidths buttonWidths() {
    constexpr double widest = 16.0 / 9;
    const Rect screen = stage();
    const double frame = Game::isVertical ? screen.width : std::min(screen.width, widest * screen.height);
    const ButtonWidths& shares = Game::isVertical ? uprightShares : wideShares;
    return {shares.play * frame, shares.shop * frame, shares.social * frame, shares.partner * frame};
}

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
                                .fitWidth(buttonWidths().play)
                                .place({0.5, 1.05}, stage().centre())
                                .bounds();
    addButton(*this, "butt_shop", openShop)
        .fitWidth(buttonWidths().shop)
        .place(anchor::topLeft, playButton.at({0.75, 0.9}));
    addCornerButton(*this, "butt_main_exit", [this] { wantQuit(); });
}

void MainMenu::addSocialButton() {
    logInLogOutButton = &add<FacebookButton>(socialCaption(), logInOrOut);
    logInLogOutButton->fitWidth(buttonWidths().social)
        .place(anchor::bottomRight, stage().at(anchor::bottomRight) - Point{margin, margin});
    for (Signal<>* change : {&Facebook::onLogIn(), &Facebook::onLogOut()})
        change->add(*this, [this] { logInLogOutButton->recreate(socialCaption(), logInOrOut); });
}

void MainMenu::addPartnerButton(double top) {
    Image* const button = GiftizSDKExtension::giftizButton();
    if (!button) return;
    addChild(*button);
    button->fitWidth(buttonWidths().partner).place(anchor::topRight, {stage().width - margin, top});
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
