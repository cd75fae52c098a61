/*
 * Checks when tweens, timers, delayed calls and queues fire, and in what order, on the engine's
 * game clock. Callbacks made by note write their name and the time into notes, and run moves the
 * clock on in frames. Coarse frame rates are used on purpose, so that due times fall between
 * frames.
 */
#include "engine/Runtime.h"
#include "engine/Timer.h"
#include "engine/TweenQueue.h"
#include "support/EngineTest.h"

#include <fmt/core.h>

namespace quimbo {

using testing::ElementsAre;

class SchedulerTest : public EngineTest {
protected:
    std::function<void()> note(const std::string& name) {
        // The clock is read when the callback fires and counted from start, so each round of a
        // loop gives the same text.
        return [this, name] { notes.push_back(fmt::format("{} {:.3f}", name, gameSeconds() - start)); };
    }

    Sprite& thing = scene().add<Sprite>();
    double start = 0;
    std::vector<std::string> notes;
};

TEST_F(SchedulerTest, FiresByDueTimeThenByCreationAtAnyFrameRate) {
    for (const int fps : {4, 20, 60, 144}) {
        notes.clear();
        start = gameSeconds();
        delayedCall(thing, 0.3, note("first made"));
        // Ends at 0.1 s and only then makes its follower, due at 0.3 s like two others but created
        // last, so it is noted last. At 4 frames a second the handover falls inside the first
        // frame.
        tween(thing, 0.1, {.onComplete = [&] { tween(thing, 0.2, {.onComplete = note("chained")}); }});
        Timer timer(thing, 0.125, 2, note("tick"), note("done"));
        timer.start();
        tween(thing, 0.3, {.x = 10, .onComplete = note("last made")});
        run(1, fps);
        EXPECT_THAT(notes, ElementsAre("tick 0.125", "tick 0.250", "done 0.250", "first made 0.300",
                                       "last made 0.300", "chained 0.300"))
            << fps;
    }
}

TEST_F(SchedulerTest, TimeStandsStillInTheBackgroundAndAStallIsCapped) {
    // One step of 5 s moves the game clock by just 0.25 s, and the 3 s spent deactivated add
    // nothing.
    engine.advance(std::chrono::seconds(5));
    engine.deactivate();
    run(3);
    EXPECT_EQ(gameSeconds(), 0.25);
}

TEST_F(SchedulerTest, ARestartedTimerKeepsItsCountAndBeginsAWholePeriod) {
    Timer timer(thing, 1, Timer::forever, note("tick"));
    timer.start();
    run(1.75);
    timer.stop();
    run(1);
    // Restarted at 2.75 s, it ticks a whole period later at 3.75 s; the 0.75 s run before the stop
    // is not carried over.
    timer.start();
    run(1.5);
    EXPECT_THAT(notes, ElementsAre("tick 1.000", "tick 3.750"));
    EXPECT_EQ(timer.currentCount(), 2);
}

TEST_F(SchedulerTest, ANewTweenTakesOverOnlyTheSharedProperties) {
    tween(thing, 1, {.x = 100, .y = 100, .ease = Ease::Linear, .onComplete = note("both")});
    tween(thing, 1, {.alpha = 0, .onComplete = note("replaced")});
    delayedCall(thing, 0.4, [&] { tween(thing, 0.2, {.x = 0, .alpha = 1, .ease = Ease::Linear}); });
    run(0.5, 4);
    // At 0.4 s x has reached 40, and the new tween takes it to 0 in 0.2 s, so at 0.5 s it is 20.
    EXPECT_NEAR(thing.x, 20, 1e-9) << "half way back from 40, though no frame fell on the handover";
    run(1);
    EXPECT_EQ((Point{thing.x, thing.y}), (Point{0, 100}));
    // The alpha tween lost its only property and never completes, while the first still had y to
    // finish.
    EXPECT_THAT(notes, ElementsAre("both 1.000"));
}

TEST_F(SchedulerTest, AQueueStartsTogetherFromWhereThingsThenAre) {
    Sprite& gone = scene().add<Sprite>();
    TweenQueue queue;
    queue.add(thing, 1,
              {.x = 100, .y = 0, .via = Point{70, -30}, .ease = Ease::Linear, .onStart = note("start")});
    queue.add(gone, 1, {.x = 1, .onStart = note("gone")});
    run(2);
    thing.x = 20;
    gone.dispose();
    queue.start();
    run(0.5);
    // The path goes through the via point itself half way, rather than merely bending towards it.
    EXPECT_EQ((Point{thing.x, thing.y}), (Point{70, -30}));
    EXPECT_THAT(notes, ElementsAre("start 2.000"));
}

TEST(Ease, TheBounceStaysAboveTheFloorAndNeverJumps) {
    double before = 0;
    for (int step = 0; step <= 1000; ++step) {
        const double value = eased(Ease::BounceOut, step / 1000.0);
        ASSERT_LE(value, 1 + 1e-9);
        // Steps of 0.001 may differ by 0.01 at most, so a gap between two bounces would show.
        ASSERT_NEAR(value, before, 0.01);
        before = value;
    }
    EXPECT_EQ(before, 1);
}

} // namespace quimbo
