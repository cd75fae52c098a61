#pragma once

#include "drive/TemporaryFolder.h"
#include "engine/Engine.h"
#include "engine/sdl/SdlMedia.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace quimbo {

/// The engine with an empty stage and no game on it.
class EngineTest : public testing::Test {
protected:
    // Advances in frames of at most 1/fps seconds; the last one takes the rest, so the steps add
    // up exactly. At 60 fps, 0.04 seconds become two full frames and a shorter third.
    void run(double seconds, int fps = 60) {
        for (GameTime left = toGameTime(seconds); left.count() > 0;) {
            const GameTime step = std::min(left, toGameTime(1.0 / fps));
            engine.advance(step);
            left -= step;
        }
    }

    TemporaryFolder folder;
    SdlMedia codec{QUIMBO_BUNDLE};
    Speaker speaker;
    Journal journal;
    // Stays the last member: it is built from those above and destroyed before them.
    Engine engine{{.stageSize = {720, 1280},
                   .bundleFolder = QUIMBO_BUNDLE,
                   .storageFolder = folder.path(),
                   .media = codec,
                   .speaker = speaker,
                   .journal = journal}};
};

} // namespace quimbo
