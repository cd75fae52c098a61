#pragma once

#include "engine/Image.h"
#include "engine/Timer.h"

namespace quimbo {

/// A picture that goes round its frames for as long as it lives.
class MovieClip : public Image {
public:
    MovieClip(std::vector<Texture> frames, double framesPerSecond);

private:
    std::vector<Texture> frames_;
    Timer timer_;
};

} // namespace quimbo
