#include "engine/Limiter.h"

#include <algorithm>
#include <cmath>

namespace quimbo {

Limiter::Limiter(const Settings& settings)
    : settings_(settings),
      releaseStep_(1 - std::exp(-1 / (settings.releaseSeconds * settings.framesPerSecond))),
      delayed_(std::size_t(std::max(settings.lookaheadFrames, 2) - 1)), needs_(delayed_.size() + 1),
      needFrames_(needs_.size()), held_(needs_.size(), 1), heldSum_(double(held_.size())) {}

float Limiter::windowNeed(float need) {
    const std::size_t size = needs_.size();
    // A frame that has left the window goes, and so does every need that the new one undercuts.
    if (needsCount_ > 0 && needFrames_[needsFront_] <= frame_ - std::int64_t(size)) {
        needsFront_ = (needsFront_ + 1) % size;
        --needsCount_;
    }
    while (needsCount_ > 0 && needs_[(needsFront_ + needsCount_ - 1) % size] >= need)
        --needsCount_;
    const std::size_t back = (needsFront_ + needsCount_) % size;
    needs_[back] = need;
    needFrames_[back] = frame_;
    ++needsCount_;
    return needs_[needsFront_];
}

float Limiter::gain(float need) {
    // Held at the window's least need for as long as that frame is in the window, then coming back slowly.
    const double least = windowNeed(need);
    releasing_ = std::min(least, releasing_ + (1 - releasing_) * releaseStep_);
    // The last step home, which the release would otherwise never quite take.
    constexpr double home = 1e-4;
    if (releasing_ > 1 - home) releasing_ = least;
    double& oldest = held_[std::size_t(frame_ % std::int64_t(held_.size()))];
    heldSum_ += releasing_ - oldest;
    oldest = releasing_;
    ++frame_;
    // Every held gain of the window is at most what its loudest frame needs, and so is their mean when that
    // frame comes out of the delay.
    return float(heldSum_ / double(held_.size()));
}

void Limiter::process(std::span<float> samples) {
    const float ceiling = settings_.ceiling;
    for (std::size_t index = 0; index + 1 < samples.size(); index += 2) {
        const Frame in{samples[index], samples[index + 1]};
        const float loudest = std::max(std::abs(in.left), std::abs(in.right));
        const float gainNow = gain(loudest > ceiling ? ceiling / loudest : 1);

        Frame& slot = delayed_[delayPosition_];
        const Frame out = slot;
        slot = in;
        delayPosition_ = (delayPosition_ + 1) % delayed_.size();
        // The clamp only catches rounding.
        samples[index] = std::clamp(out.left * gainNow, -ceiling, ceiling);
        samples[index + 1] = std::clamp(out.right * gainNow, -ceiling, ceiling);
    }
}

} // namespace quimbo
