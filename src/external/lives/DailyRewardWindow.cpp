/*
 * Lays out a row of jars in a box and lets the player open one. The chosen jar grants the reward
 * itself and calls back, and the window closes a moment later.
 */
#include "external/lives/DailyRewardWindow.h"

#include "content/LyricsManager.h"
#include "engine/Scheduler.h"
#include "external/lives/DailyRewardSlot.h"
#include "external/premium/PremiumManager.h"
#include "widgets/WindowFit.h"
#include "widgets/WindowKit.h"

namespace quimbo {
namespace {

constexpr double showRewardSeconds = 1;

} // namespace

DailyRewardWindow::DailyRewardWindow() {
    WindowFit fit;
    addDim(*this);
    const Rect box = addInfoBox(*this);
    addHeading(*this, box, LyricsManager::text("dailyRewardDesc"));
    addCornerButton(*this, "butt_main_exit", [this] { destroy(); });
    addJars(box);
    fit.place(*this);
}

void DailyRewardWindow::addJars(const Rect& box) {
    const std::string reward = PremiumManager::getDailyReward();
    const int jars = PremiumManager::rewardsValue;
    for (int i = 0; i < jars; ++i) {
        // Equal gaps lie between the jars and at both ends. Three jars in a box 360 wide get (360
        // - 4 * 15) / 3 = 100 each and start at 15, 130 and 245.
        const double jarWidth = (box.width - (jars + 1) * OFFSET) / jars;
        auto& jar = add<DailyRewardSlot>(reward);
        jar.fitWidth(jarWidth);
        jar.moveTo(box.x + OFFSET + i * (jarWidth + OFFSET), box.y + (box.height - jar.height()) * 0.6);
        onTap(jar, [this, &jar] { choose(jar); });
    }
}

void DailyRewardWindow::choose(DailyRewardSlot& jar) {
    // `displayDailyReward` is cleared only when the fade ends, so `chosen_` has to stop a second
    // tap before that.
    if (chosen_ || !PremiumManager::displayDailyReward) return;
    chosen_ = true;
    jar.open([this] { delayedCall(*this, showRewardSeconds, [this] { destroy(); }); });
}

} // namespace quimbo
