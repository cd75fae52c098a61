/*
 * Runs a repeating cycle and draws how far it has come. makeHiveTimer stores the period and the
 * number of ticks, each tick widens the fill, and the last one dispatches onFull and starts over.
 * Timer and fill may each be missing, so the methods test for them first.
 */
#include "board/NewHiveBar.h"

#include "engine/AssetManager.h"
#include "engine/Runtime.h"
#include "engine/Trace.h"
#include "widgets/Scale9Sprite.h"
#include "widgets/WindowKit.h"

namespace quimbo {
namespace {

constexpr double _progressMaxWidthHive = 276;

} // namespace

NewHiveBar::NewHiveBar(const Rect& box) : box_(box) {
    if (instance)
        trace("We already have hivebar!");
    else
        instance = this;
}

void NewHiveBar::addGraphics() {
    const DisplayObject& trough = addImage(*this, "hud_progress_bar_osy_bg").cover(box_);
    fill_ = &add<Scale9Sprite>(assets().getTexture("hud_progress_bar_osy_bar0"),
                               Rect{1, 1, _progressMaxWidthHive, 1});
    fill_->moveTo(trough.x, trough.y).setWidth(0);
    // The trough has been fitted to the box, and the fill copies its scale to keep in step with
    // it.
    fill_->scaleX = trough.scaleX;
    fill_->scaleY = trough.scaleY;
    addImage(*this, "hud_progress_bar_osy_top").cover(box_);
}

void NewHiveBar::addEmptyBar() {
    addImage(*this, "hud_progress_bar_osy_wygaszony").cover(box_);
    // The bar must already have a parent here.
    parent()->addChild(*this);
}

void NewHiveBar::makeHiveTimer(int milliseconds, int ticks) {
    delay = milliseconds;
    repeatCount = ticks;
    resetHiveTimer();
}

void NewHiveBar::resetHiveTimer() {
    // A new LevelTimer starts itself, so a reset also ends a pause. During a restore it waits for
    // followRestore.
    timer_.emplace(
        *this, delay / 1000.0, repeatCount, [this] { tick(); }, [this] { complete(); });
    if (fill_) fill_->setWidth(0);
}

void NewHiveBar::tick() {
    // With 4 ticks the first one gives 276 * 1 / 4 = 69. The double comes first, so no integer
    // division cuts the result.
    if (fill_) fill_->setWidth(_progressMaxWidthHive * timer_->currentCount() / repeatCount);
}

void NewHiveBar::complete() {
    trace("clock_complete");
    // Listeners hear of the full bar before the next cycle begins.
    onFull.dispatch();
    resetHiveTimer();
}

void NewHiveBar::pauseHiveBar() {
    if (timer_) timer_->stop();
}

void NewHiveBar::resumeHiveBar() {
    if (timer_) timer_->start();
}

void NewHiveBar::followRestore() {
    if (timer_) timer_->followRestore();
}

void NewHiveBar::clear() {
    timer_.reset();
    // The fill is disposed of with the children, so the pointer must not outlast them.
    fill_ = nullptr;
    disposeChildren();
}

} // namespace quimbo
