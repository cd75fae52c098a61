/*
 * Feeds hand-made SDL events through forwardTouch and checks which touches a picture on the scene
 * hears, and where. StageInWindow holds how the stage lies in the window, so the tests vary it to
 * move the stage about. The last test calls the engine directly, to cover a release that arrives
 * while it is deactivated.
 */
#include "engine/sdl/Input.h"

#include "engine/Image.h"
#include "engine/Runtime.h"
#include "support/EngineTest.h"

#include <SDL.h>

namespace quimbo {
namespace {

class InputTest : public EngineTest {
protected:
    // The picture reaches from -500 to 1500 both ways, past the stage's edges, so a touch beside
    // the stage would be heard if it were let through.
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
        const StageInWindow window(wholeStage().size(), wholeStage().size());
        forwardTouch({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = downX}}, engine,
                     window);
        forwardTouch({.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT, .x = upX}}, engine,
                     window);
    };
    click(-20, -20);
    EXPECT_EQ(heard.size(), 0);
    // The press lands on the stage, so its release is heard too, though it falls outside.
    click(20, -20);
    EXPECT_EQ(heard.size(), 2);
}

/// The stage is drawn as large as the window holds it, between black bars, and the pointer follows it there.
TEST_F(InputTest, TheMouseAndTheFingersFindTheStageWhereAResizedWindowShowsIt) {
    struct Case {
        Size window;
        Point inWindow;
        Point onStage; ///< What that point of the window shows.
        Point inABar;
    };
    const auto press = [&](Uint32 down, Uint32 up, const StageInWindow& where, Point at) {
        // SDL gives a finger's place as a share of the window from 0 to 1, but the mouse's in
        // window units.
        const Point share{at.x / where.window().width, at.y / where.window().height};
        for (const Uint32 phase : {down, up}) {
            // SDL_Event is a union, so filling in button or tfinger overwrites the type, and each
            // has to set it again.
            SDL_Event event{.type = phase};
            if (phase == SDL_MOUSEBUTTONDOWN || phase == SDL_MOUSEBUTTONUP)
                event.button = {.type = phase, .button = SDL_BUTTON_LEFT, .x = int(at.x), .y = int(at.y)};
            else
                event.tfinger = {.type = phase, .fingerId = 7, .x = float(share.x), .y = float(share.y)};
            forwardTouch(event, engine, where);
        }
    };
    // In the first case the 1280 high stage is shrunk to 500, a scale of 0.390625, which leaves
    // bars 359.375 wide. Window x 400 is then 40.625 into the picture, or 104 on the stage, and y
    // 100 becomes 256.
    for (const Case& window : {Case{{1000, 500}, {400, 100}, {104, 256}, {300, 250}},
                               Case{{1440, 1280}, {460, 200}, {100, 200}, {100, 200}},
                               Case{{720, 2560}, {100, 840}, {100, 200}, {360, 100}}}) {
        SCOPED_TRACE(window.window.width);
        const StageInWindow where(wholeStage().size(), window.window);
        for (const auto& [down, up] :
             {std::pair{SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}, std::pair{SDL_FINGERDOWN, SDL_FINGERUP}}) {
            heard.clear();
            press(down, up, where, window.inWindow);
            ASSERT_EQ(heard.size(), 2);
            EXPECT_NEAR(heard.front().position.x, window.onStage.x, 0.01);
            EXPECT_NEAR(heard.front().position.y, window.onStage.y, 0.01);
        }
        heard.clear();
        press(SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP, where, window.inABar);
        EXPECT_EQ(heard.size(), 0);
    }
}

TEST_F(InputTest, AFingerLiftedInTheBackgroundNoLongerCountsAsMoving) {
    for (const int finger : {1, 2}) {
        engine.touch(finger, TouchPhase::Began, {50, 50});
        engine.touch(finger, TouchPhase::Moved, {60, 60});
        // The second finger is the real check: if the first still counted after its release in the
        // background, this would be 2.
        EXPECT_EQ(heard.back().movingFingers, 1);
        engine.deactivate();
        engine.touch(finger, TouchPhase::Ended, {60, 60});
        engine.activate();
    }
}

} // namespace
} // namespace quimbo
