#pragma once

#include "engine/AssetManager.h"
#include "engine/DrawList.h"
#include "engine/Platform.h"
#include "engine/Random.h"
#include "engine/Scheduler.h"
#include "engine/Sprite.h"
#include "engine/Storage.h"
#include "engine/TouchRouter.h"

namespace quimbo {

/// One run of the program; only one lives at a time. A host (the window, or a tool) feeds it time,
/// touches and application events and draws what it lists. Game code uses "engine/Runtime.h" instead.
class Engine {
public:
    /// A stalled frame advances game time by no more than this.
    static constexpr GameTime longestStep = std::chrono::milliseconds(250);

    explicit Engine(Platform platform);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    static Engine& current() { return *current_; }

    // What the host calls.
    void advance(GameTime step);
    void touch(int fingerId, TouchPhase phase, Point position);
    void deactivate();
    void activate();
    void loseContext();
    void exit();
    DrawList drawList();
    bool active() const { return active_; }
    bool exited() const { return exited_; }

    Signal<> onPulse;
    Signal<> onFrame;
    Signal<> onActivate;
    Signal<> onDeactivate;
    Signal<> onExiting;
    Signal<> onContextRecreated;
    Signal<> onTexturesRestored;

    const Platform& platform() const { return platform_; }
    Scheduler& scheduler() { return scheduler_; }
    TouchRouter& touches() { return touches_; }
    Storage& storage() { return storage_; }
    AssetManager& assets() { return assets_; }
    Random& rulesRandom() { return rulesRandom_; }
    Random& looksRandom() { return looksRandom_; }
    Sprite& root() { return *root_; }
    Sprite& scene() { return scene_; }
    Sprite& overlay() { return overlay_; }

    void requestExit() { exitRequested_ = true; }
    void keepUntilEventEnds(std::shared_ptr<DisplayObject> object) { removed_.push_back(std::move(object)); }
    void atEndOfRun(std::function<void()> forget) { atEndOfRun_.push_back(std::move(forget)); }

private:
    void dropRemoved();
    void endEvent();
    void restoreContext();

    static inline Engine* current_ = nullptr;
    Platform platform_;
    Storage storage_;
    Scheduler scheduler_;
    AssetManager assets_;
    Random rulesRandom_;
    Random looksRandom_;
    TouchRouter touches_;
    std::shared_ptr<Sprite> root_ = std::make_shared<Sprite>();
    Sprite& scene_ = root_->add<Sprite>();
    Sprite& overlay_ = root_->add<Sprite>();
    Sprite::Children removed_;
    std::vector<std::function<void()>> atEndOfRun_;
    Handle restore_;
    bool active_ = true;
    bool contextLost_ = false;
    bool exitRequested_ = false;
    bool exited_ = false;
};

} // namespace quimbo
