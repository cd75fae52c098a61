/*
 * Builds small display trees on the fixture's scene and reads back what the engine makes of them.
 * Touches go in through engine.touch, time moves with run, and drawList gives the frame to
 * compare. Sizes and times are picked so that the expected numbers can be worked out by hand.
 */
#include "engine/Image.h"
#include "engine/ParticleSystem.h"
#include "engine/Runtime.h"
#include "engine/Sheet.h"
#include "support/EngineTest.h"

#include <numbers>

namespace quimbo {
namespace {

// Each call makes its own Sheet, so pictures from two calls cannot share a batch.
Texture plain(int width, int height) {
    const auto fill = [=] { return Bitmap(width, height, Colour::fromRgb(0xFF0000)); };
    return {std::make_shared<Sheet>(width, height, fill, Sheet::Thread::Main),
            {0, 0, double(width), double(height)}};
}

} // namespace

using DisplayTest = EngineTest;

TEST_F(DisplayTest, AContainerIsSizedAndPlacedByTheBoxRoundItsChildren) {
    auto& box = scene().add<Sprite>();
    box.add<Image>(plain(100, 50)).moveTo(-20, 0);
    auto& turned = box.add<Image>(plain(40, 10));
    turned.moveTo(80, 50).rotation = std::numbers::pi / 2;
    // The quarter turn makes the 40 by 10 picture span x 70 to 80 and y 50 to 90, so the box is
    // 100 by 90. Fitted to 200 it doubles, and the turned picture ends up 20 by 80 in the corner.
    EXPECT_NEAR(box.height(), 90, 1e-9);

    box.fitWidth(200).place(anchor::bottomRight, {720, 1280});
    const Rect bounds = turned.stageBounds();
    EXPECT_NEAR(bounds.x, 700, 1e-9);
    EXPECT_NEAR(bounds.y, 1200, 1e-9);
    EXPECT_NEAR(bounds.bottom(), 1280, 1e-9);
}

TEST_F(DisplayTest, AFingerStaysWithWhatItCameDownOnAndBubblesUp) {
    std::string heard;
    const auto listen = [&](DisplayObject& object, const char* name) {
        object.onTouch.add(object, [&heard, name](const Touch& touch) {
            heard += name + std::to_string(int(touch.phase)) + " ";
        });
    };
    auto& window = scene().add<Sprite>();
    listen(window, "window");
    listen(window.add<Image>(plain(500, 500)), "back");
    auto& button = window.add<Image>(plain(100, 100));
    listen(button, "button");
    // Lies over the button but takes no touches, so a press at 50, 50 reaches the button.
    window.add<Image>(plain(100, 100)).touchable = false;

    engine.touch(0, TouchPhase::Began, {50, 50});
    engine.touch(0, TouchPhase::Ended, {300, 300});
    EXPECT_EQ(heard, "button0 window0 button2 window2 ");

    engine.touch(0, TouchPhase::Began, {50, 50});
    heard.clear();
    button.removeFromParent();
    engine.touch(0, TouchPhase::Ended, {50, 50});
    EXPECT_EQ(heard, "") << "the release must not fall through to what lay below";
}

TEST_F(DisplayTest, PicturesOfOneSheetShareADrawCallAndAStillFrameRepeats) {
    const Texture atlas = plain(64, 64);
    for (const Texture& texture : {atlas, atlas.cut({0, 0, 8, 8}), plain(8, 8), atlas})
        scene().add<Image>(texture);
    // Wholly left of the stage, so it adds no batch. The four before it make three: the first two
    // share a sheet, and the last cannot join them across the other sheet.
    scene().add<Image>(plain(8, 8)).moveTo(-100, 0);
    const DrawList first = engine.drawList();
    EXPECT_EQ(first.batches().size(), 3);
    run(1);
    EXPECT_EQ(engine.drawList().changedSince(first.quads()), std::nullopt);

    scene().children()[1]->moveTo(100, 0);
    // Spans the old place, 0 to 8, and the new one, 100 to 108.
    EXPECT_EQ(engine.drawList().changedSince(first.quads()), (Rect{0, 0, 108, 8}));
    scene().children()[1]->dispose();
    EXPECT_EQ(engine.drawList().changedSince(first.quads()), (Rect{0, 0, 8, 8}));
}

TEST_F(DisplayTest, ParticlesAreBornOverTheirSpreadFlyAndDie) {
    const ParticleConfig config{.count = 4, .spread = 0.4, .lifespan = {0.5}, .speed = {100}};
    auto& system = scene().add<ParticleSystem>(config, plain(8, 8));
    system.emitter = {300, 300};
    system.start(1);
    run(0.25);
    const auto quads = engine.drawList().quads();
    // Four births over 0.4 s come 0.1 s apart, so three are out by 0.25 s, and the first has flown
    // 25 at speed 100.
    ASSERT_EQ(quads.size(), 3);
    EXPECT_NEAR(boundingBox(quads[0].corners).centre().x, 325, 1e-6);
    system.stop();
    run(0.5);
    EXPECT_THAT(engine.drawList().quads(), testing::IsEmpty());
}

} // namespace quimbo
