/*
 * Drives one run: the host's calls dispatch signals, move the scheduler and route touches. Removed
 * objects wait in a list until the event ends, and a requested exit is carried out only after they
 * are dropped.
 */
#include "engine/Engine.h"

#include "engine/Sheet.h"

namespace quimbo {
namespace {

constexpr double restoreSeconds = 0.05;

} // namespace

// Both generators come from the one seed, its complement serving the second, so draws from one
// don't shift the other.
Engine::Engine(Platform platform)
    : platform_(std::move(platform)), storage_(platform_.storageFolder), rulesRandom_(platform_.seed),
      looksRandom_(~platform_.seed) {
    current_ = this;
}

Engine::~Engine() {
    platform_.speaker.stopMusic();
    scene_.disposeChildren();
    overlay_.disposeChildren();
    dropRemoved();
    // Callbacks run newest first, and each leaves the list before it is called, so it may register
    // another. The current engine stays set throughout, because removing objects needs it.
    while (!atEndOfRun_.empty()) {
        const auto forget = std::move(atEndOfRun_.back());
        atEndOfRun_.pop_back();
        forget();
        dropRemoved();
    }
    current_ = nullptr;
}

void Engine::advance(GameTime step) {
    if (!exited_) onPulse.dispatch();
    if (!active_) return;
    scheduler_.advance(std::min(step, longestStep), [this] { dropRemoved(); });
    onFrame.dispatch();
    endEvent();
}

void Engine::touch(int fingerId, TouchPhase phase, Point position) {
    // A finger lifted while the game is inactive is still forgotten, though no touch is routed.
    if (!active_ && phase == TouchPhase::Ended) touches_.forget(fingerId);
    if (!active_) return;
    touches_.route(*root_, fingerId, phase, position);
    endEvent();
}

void Engine::deactivate() {
    if (!active_) return;
    active_ = false;
    onDeactivate.dispatch();
    endEvent();
}

void Engine::activate() {
    if (active_ || exited_) return;
    active_ = true;
    onActivate.dispatch();
    if (contextLost_) restoreContext();
    endEvent();
}

void Engine::loseContext() {
    Sheet::dropAllCopies();
    contextLost_ = true;
    // An inactive game restores later, in activate.
    if (active_) restoreContext();
    endEvent();
}

void Engine::restoreContext() {
    contextLost_ = false;
    onContextRecreated.dispatch();
    // A second loss within the delay replaces the pending call, so listeners hear of one
    // restoration.
    restore_.cancel();
    restore_ = delayedCall(*root_, restoreSeconds, [this] { onTexturesRestored.dispatch(); });
}

void Engine::exit() {
    if (exited_) return;
    // Set before the dispatch, so a listener that calls exit again returns at once. Storage is
    // committed after the listeners have run.
    exited_ = true;
    active_ = false;
    onExiting.dispatch();
    storage_.commit();
}

DrawList Engine::drawList() {
    DrawList list({0, 0, platform_.stageSize.width, platform_.stageSize.height});
    root_->draw(list, {}, 1);
    return list;
}

void Engine::dropRemoved() {
    // A destructor may remove further objects, so the list is never iterated.
    while (!removed_.empty()) {
        // The object dies at the end of this pass, when the list has already shrunk.
        const auto last = std::move(removed_.back());
        removed_.pop_back();
    }
}

void Engine::endEvent() {
    dropRemoved();
    if (exitRequested_) exit();
}

} // namespace quimbo
