/*
 * A timer's count, modulo the number of frames, picks the texture to show.
 */
#include "engine/MovieClip.h"

namespace quimbo {

MovieClip::MovieClip(std::vector<Texture> frames, double framesPerSecond)
    : Image(frames.empty() ? Texture{} : frames.front()), frames_(std::move(frames)),
      timer_(*this, 1 / std::max(framesPerSecond, 1.0), Timer::forever,
             [this] { setTexture(frames_[std::size_t(timer_.currentCount()) % frames_.size()]); }) {
    // Without frames the callback's modulo would divide by zero.
    if (!frames_.empty()) timer_.start();
}

} // namespace quimbo
