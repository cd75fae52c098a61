/*
 * Draws a jar over a hidden picture of the reward, and on opening fades the jar and books the
 * reward with the premium and payment managers. The picture is added first, so that the jar covers
 * it.
 */
#include "external/lives/DailyRewardSlot.h"

#include "engine/Tween.h"
#include "external/payment/PaymentManager.h"
#include "external/premium/PremiumManager.h"
#include "widgets/WindowKit.h"

namespace quimbo {
namespace {

constexpr double fadeSeconds = 0.75;

std::string pictureOf(const std::string& reward) {
    const PremiumPackage* package = PremiumManager::getPackageById(reward);
    return package ? package->graphicName : "";
}

} // namespace

DailyRewardSlot::DailyRewardSlot(std::string reward)
    : _reward(std::move(reward)), _rewardImage(addImage(*this, pictureOf(_reward))),
      _jar(addImage(*this, "sloik_big_ico")) {
    _rewardImage.visible = false;
}

void DailyRewardSlot::open(std::function<void()> onGranted) {
    _rewardImage.visible = true;
    // Granting comes before the callback, which therefore finds the reward already booked and
    // saved.
    const auto onFaded = [this, onGranted = std::move(onGranted)] {
        _jar.visible = false;
        grant();
        onGranted();
    };
    tween(_jar, fadeSeconds, {.alpha = 0, .onComplete = onFaded});
}

void DailyRewardSlot::grant() {
    // An id without a package adds nothing, yet the day still counts as used.
    if (PremiumPackage* package = PremiumManager::getPackageById(_reward)) package->addPackage();
    PaymentManager::setDailyRewardDate();
    PremiumManager::displayDailyReward = false;
    PremiumManager::noteDailyReward(); // So that the jars and their day are one replacement.
    PremiumManager::savePlayerPackages();
}

} // namespace quimbo
