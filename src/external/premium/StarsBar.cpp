/*
 * Draws the strip with four counted icons and the star progress, and turns taps on it into
 * windows. The current bar is kept in starsBar, through which updateCurrent refreshes the counts
 * after a change elsewhere. The constructor places its parts from left to right, with later ones
 * measured from earlier ones. Touches pass through handle, which ignores them until the owner sets
 * touched.
 */
#include "external/premium/StarsBar.h"

#include "content/Content.h"
#include "core/Constants.h"
#include "core/Game.h"
#include "engine/Trace.h"
#include "external/lives/TimeToRechargeWindow.h"
#include "external/premium/PremiumManager.h"
#include "external/premium/Shop.h"
#include "external/premium/StarsBarIcon.h"
#include "external/premium/StarsProgressBar.h"
#include "sounds/SoundEffectManager.h"
#include "widgets/WindowKit.h"

namespace quimbo {
namespace {

constexpr double gap = 10;

/// Of the strip's height. On a wide stage the strip is thin for its width, and the pictures sized from
/// its width would stand out of it.
constexpr double tallestShare = 0.9;

} // namespace

StarsBar& StarsBar::display(Sprite& parent) {
    if (starsBar) trace("pasek juz istnieje !");
    // The new bar takes over as the current one; an earlier bar is not disposed of here.
    starsBar = &parent.add<StarsBar>();
    return *starsBar;
}

void StarsBar::updateCurrent() {
    if (starsBar) starsBar->update();
}

StarsBar::StarsBar() {
    onTouch.add(*this, [this](const Touch& touch) { handle(touch); });
    const Rect strip =
        addImage(*this, "stars_bar").setSize(stage().width, Constants::exitButtonHeight()).bounds();
    const Point middle = strip.centre();
    // The right half holds three icons and four gaps, counting those at both ends: a strip 1040
    // wide leaves (520 - 40) / 3 = 160 for each icon.
    const Size iconBox{(strip.width / 2 - 4 * gap) / 3, tallestShare * strip.height};
    const auto addIcon = [&](PackageType type, double left) {
        // The picture is that of the type's first package, so the config must hold at least one of
        // each type shown, while the number counts all packages of the type.
        auto& icon = add<StarsBarIcon>(PremiumManager::getPackages(type).front()->graphicName,
                                       PremiumManager::countOfType(type));
        icon.fitWithin(iconBox).place(anchor::left, {left, middle.y});
        return &icon;
    };

    // The life icon must come first, since the progress bar takes its greatest width from it.
    liveIcon = addIcon(PackageType::LIVE_TYPE, gap);
    add<StarsProgressBar>(Content::playerData().starTotal())
        .fitWithin({2 * liveIcon->width(), iconBox.height})
        .place(anchor::right, middle - Point{gap, 0});
    moveIcon = addIcon(PackageType::MOVE_TYPE, middle.x + gap);
    timeIcon = addIcon(PackageType::TIME_TYPE, moveIcon->bounds().right() + gap);
    premiumIcon = addIcon(PackageType::PREMIUM_TYPE, timeIcon->bounds().right() + gap);
}

void StarsBar::update() {
    moveIcon->updateCount(PremiumManager::countOfType(PackageType::MOVE_TYPE));
    timeIcon->updateCount(PremiumManager::countOfType(PackageType::TIME_TYPE));
    premiumIcon->updateCount(PremiumManager::countOfType(PackageType::PREMIUM_TYPE));
    liveIcon->updateCount(PremiumManager::countOfType(PackageType::LIVE_TYPE));
}

void StarsBar::addToLayer(Sprite& layer) {
    // A bar that has no parent is left alone and not put back on show.
    if (!parent()) return;
    layer.addChild(*this);
    // A window that borrowed it may have moved it to stay put on the stage.
    setScale(1).moveTo(0, 0);
}

void StarsBar::handle(const Touch& touch) {
    if (touch.phase != TouchPhase::Ended || !touched) return;
    playEffect(SoundEnum::CLICK);
    // The finger may have slid off before it was lifted, so the place of release decides.
    if (!Game::ifIn(touch.position, *this)) return;
    // The life icon lies within the bar, so it is tested before the rest of the strip, which opens
    // the shop.
    if (Game::ifIn(touch.position, *liveIcon))
        Game::game->add<TimeToRechargeWindow>(PremiumManager::freeLivesAreFull());
    else
        Shop::open(*Game::game, true, "map");
}

} // namespace quimbo
