/*
 * Checks that whatever waits on an object ends with it, and that handlers may destroy the very
 * things that are calling them. Objects act as owners of listeners, tweens and delayed calls, so
 * disposing a window must cut off its children's as well. Counts and weak pointers show that
 * things are really gone, not merely silent.
 */
#include "engine/Ref.h"
#include "engine/Runtime.h"
#include "engine/Tween.h"
#include "support/EngineTest.h"

namespace quimbo {

using LifetimeTest = EngineTest;

TEST_F(LifetimeTest, EverythingThatAWindowAndItsChildrenWaitForEndsWithIt) {
    const int objectsBefore = DisplayObject::liveCount();
    int calls = 0;
    Signal<> signal;
    auto& window = scene().add<Sprite>();
    auto& child = window.add<Sprite>();
    Ref<Sprite> reference;
    reference = &child;
    signal.add(child, [&] { ++calls; });
    onFrame(window, [&] { ++calls; });
    tween(child, 0.1, {.x = 1, .onComplete = [&] { ++calls; }});
    delayedCall(window, 0.1, [&] { ++calls; });

    window.dispose();
    EXPECT_EQ(reference, nullptr);
    signal.dispatch();
    // Runs well past the 0.1 s at which the tween and the delayed call were due.
    run(1);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(DisplayObject::liveCount(), objectsBefore);
    for (const auto kind : {Tie::Kind::Listener, Tie::Kind::Tween, Tie::Kind::Call})
        EXPECT_EQ(Tie::activeCount(kind), 0);
}

TEST_F(LifetimeTest, AWindowOutlivesTheHandlerThatClosesIt) {
    auto& window = scene().add<Sprite>();
    const std::weak_ptr<DisplayObject> watch = window.weak_from_this();
    bool aliveInside = false;
    // The call belongs to a child of the window, so the handler disposes of its own owner while it
    // runs.
    delayedCall(window.add<Sprite>(), 0.1, [&] {
        window.dispose();
        aliveInside = !watch.expired();
    });
    run(0.2);
    EXPECT_TRUE(aliveInside);
    EXPECT_TRUE(watch.expired());
}

TEST(Signal, ToleratesAnyChangeDuringADispatch) {
    Owner first;
    Owner second;
    std::string heard;
    auto signal = std::make_unique<Signal<char>>();
    // The first dispatch drops the second listener before its turn and leaves the two new ones for
    // the next. That next dispatch destroys the signal from inside "added", so the listener after
    // it is not called.
    signal->addOnce(first, [&](char) {
        heard += "once ";
        signal->remove(second);
        signal->add(first, [&](char) {
            heard += "added ";
            signal.reset();
        });
        signal->add(first, [&](char) { heard += "after the signal's end "; });
    });
    signal->add(second, [&](char) { heard += "removed "; });
    signal->dispatch('a');
    EXPECT_EQ(heard, "once ");
    signal->dispatch('b');
    EXPECT_EQ(heard, "once added ");
}

} // namespace quimbo
