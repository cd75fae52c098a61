/*
 * Gives game code free functions that forward to the current engine or its platform, so they need
 * a running one. The state kept here is the stack of layout frames, which stage() reads and
 * LayoutFrame pushes and pops; it lives in perRun and so goes with the run.
 */
#include "engine/Runtime.h"

#include "engine/Engine.h"
#include "engine/PerRun.h"
#include "engine/Trace.h"

#include <vector>

namespace quimbo {

namespace {

// perRun keeps one state per type, so the stack gets a type of its own instead of being a bare
// vector.
struct LayoutFrames {
    std::vector<Size> open;
};

} // namespace

Rect stage() {
    const std::vector<Size>& frames = perRun<LayoutFrames>().open;
    return frames.empty() ? wholeStage() : Rect{0, 0, frames.back().width, frames.back().height};
}

Rect wholeStage() {
    return {0, 0, platform().stageSize.width, platform().stageSize.height};
}

LayoutFrame::LayoutFrame(Size size) {
    perRun<LayoutFrames>().open.push_back(size);
}

// Takes off the last frame, whichever object ends, so frames must end in the reverse order of
// opening, as locals in nested scopes do.
LayoutFrame::~LayoutFrame() {
    perRun<LayoutFrames>().open.pop_back();
}

Sprite& scene() {
    return Engine::current().scene();
}

Sprite& overlay() {
    return Engine::current().overlay();
}

Handle onFrame(Owner& owner, std::function<void()> listener) {
    return Engine::current().onFrame.add(owner, std::move(listener));
}

Handle onPulse(Owner& owner, std::function<void()> listener) {
    return Engine::current().onPulse.add(owner, std::move(listener));
}

// Inside a scheduled task this is the task's due time, not the end of the step.
double gameSeconds() {
    return toSeconds(Engine::current().scheduler().now());
}

Date now() {
    return platform().wallClock();
}

Random& rulesRandom() {
    return Engine::current().rulesRandom();
}

Random& looksRandom() {
    return Engine::current().looksRandom();
}

std::filesystem::path bundlePath(const std::string& relative) {
    return platform().bundleFolder / relative;
}

AssetManager& assets() {
    return Engine::current().assets();
}

Storage& storage() {
    return Engine::current().storage();
}

Media& media() {
    return platform().media;
}

const Platform& platform() {
    return Engine::current().platform();
}

void interruptTouches() {
    Engine::current().touches().interrupt();
}

void requestExit() {
    Engine::current().requestExit();
}

void trace(std::string_view line) {
    platform().journal.trace(line);
}

// perRun and RunValue register their resets through this.
void atEndOfRun(std::function<void()> forget) {
    Engine::current().atEndOfRun(std::move(forget));
}

} // namespace quimbo
