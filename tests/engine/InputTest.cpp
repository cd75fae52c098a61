#include "engine/sdl/Input.h"

#include "engine/Image.h"
#include "engine/Runtime.h"
#include "support/EngineTest.h"

#include <SDL.h>

namespace quimbo {
namespace {

class InputTest : public EngineTest {
protected:
    InputTest() {
        auto& picture = scene().add<Image>(Texture{nullptr, {0, 0, 2000, 2000}});
        picture.moveTo(-500, -500).onTouch.add(picture, [this](const Touch& touch) {
            heard.push_back(touch);
        });
    }

    std::vector<Touch> heard;
};

TEST_F(InputTest, AClickBesideTheStageTouchesNothingButADragMayEndThere) {
    const auto click = [&](int downX, int upX) {
        forwardTouch({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = downX}},
                     engine);
        forwardTouch({.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT, .x = upX}}, engine);
    };
    click(-20, -20);
    EXPECT_EQ(heard.size(), 0);
    click(20, -20);
    EXPECT_EQ(heard.size(), 2);
}

TEST_F(InputTest, AFingerLiftedInTheBackgroundNoLongerCountsAsMoving) {
    for (const int finger : {1, 2}) {
        engine.touch(finger, TouchPhase::Began, {50, 50});
        engine.touch(finger, TouchPhase::Moved, {60, 60});
        EXPECT_EQ(heard.back().movingFingers, 1);
        engine.deactivate();
        engine.touch(finger, TouchPhase::Ended, {60, 60});
        engine.activate();
    }
}

} // namespace
} // namespace quimbo
