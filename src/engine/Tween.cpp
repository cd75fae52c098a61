/*
 * Animates a display object's properties as scheduler tasks that the object holds. A new tween
 * first makes the target's older ones give up the properties it wants, then reads its starting
 * values and is scheduled. From then on `show` applies the eased progress, and `finish` applies
 * the end state and reports completion.
 */
#include "engine/Tween.h"

#include "engine/DisplayObject.h"
#include "engine/Engine.h"
#include "engine/Scheduler.h"

#include <bitset>

namespace quimbo {
namespace {

// Width stands last because it is no plain member: `fields` and the loop in `apply` stop short of
// it.
enum Property { X, Y, ScaleX, ScaleY, Alpha, Width, PropertyCount };

using Properties = std::bitset<PropertyCount>;

constexpr std::array<double DisplayObject::*, Width> fields{&DisplayObject::x, &DisplayObject::y,
                                                            &DisplayObject::scaleX, &DisplayObject::scaleY,
                                                            &DisplayObject::alpha};

class Tween : public Scheduler::Task {
public:
    Tween(DisplayObject& target, GameTime start, GameTime length, TweenTo& to)
        : Task(Kind::Tween), target_(target), start_(start), length_(length), ease_(to.ease),
          onUpdate_(std::move(to.onUpdate)), onComplete_(std::move(to.onComplete)) {
        // `scale`, when given, wins over both `scaleX` and `scaleY`.
        const std::array ends{
            to.x, to.y, to.scale ? to.scale : to.scaleX, to.scale ? to.scale : to.scaleY, to.alpha, to.width};
        for (int property = 0; property < PropertyCount; ++property)
            properties_[property] = ends[property].has_value();
        // This must come before the starting values are read, since an older tween writes its
        // value for this moment as it yields. The new tween isn't held by the target yet, so it
        // can't meet itself here.
        target.forEachTie(Kind::Tween,
                          [&](Tie& older) { static_cast<Tween&>(older).yield(properties_, start); });
        for (int property = 0; property < PropertyCount; ++property)
            if (ends[property]) tracks_[property] = {read(property), *ends[property]};
        // Without an `x` or `y` of its own, a bent track has no effect, as `apply` skips
        // properties that weren't given.
        if (to.via) {
            tracks_[X].bendThrough(to.via->x);
            tracks_[Y].bendThrough(to.via->y);
        }
    }

    void show(GameTime now) override {
        apply(progress(now));
        if (onUpdate_) onUpdate_();
    }

    void finish() override {
        show(start_ + length_);
        if (onComplete_) onComplete_();
    }

private:
    struct Track {
        double from = 0;
        double to = 0;
        double bend = 0; ///< How far the middle of the way lies off the straight line.

        // From 0 to 100 through 80, the bend is 80 - 50 = 30. At t = 0.5 that gives 50 + 4 * 30 *
        // 0.25 = 80.
        void bendThrough(double middle) { bend = middle - (from + to) / 2; }
        double at(double t) const { return t == 1 ? to : from + (to - from) * t + 4 * bend * t * (1 - t); }
    };

    double progress(GameTime now) const {
        // A tween of no length is at 1 at once, so the division never meets a zero length.
        return now - start_ >= length_ ? 1 : eased(ease_, toSeconds(now - start_) / toSeconds(length_));
    }

    double read(int property) const {
        return property == Width ? target_.width() : target_.*fields[property];
    }

    void apply(double t) {
        for (int property = 0; property < Width; ++property)
            if (properties_[property]) target_.*fields[property] = tracks_[property].at(t);
        if (properties_[Width]) target_.setWidth(tracks_[Width].at(t));
    }

    /// Catches up first, so that the newer tween starts from the same value at any frame rate.
    void yield(Properties taken, GameTime now) {
        if ((properties_ & taken).none()) return;
        if (!onUpdate_) apply(progress(now)); // An update callback may have corrected the value.
        properties_ &= ~taken;
        if (properties_.none()) cancel();
    }

    DisplayObject& target_;
    GameTime start_;
    GameTime length_;
    Ease ease_;
    Properties properties_;
    std::array<Track, PropertyCount> tracks_;
    std::function<void()> onUpdate_;
    std::function<void()> onComplete_;
};

} // namespace

Handle tween(DisplayObject& target, double seconds, TweenTo to) {
    Scheduler& scheduler = Engine::current().scheduler();
    const auto started = std::make_shared<Tween>(target, scheduler.now(), toGameTime(seconds), to);
    scheduler.schedule(toGameTime(seconds), started);
    Handle handle = target.hold(started);
    // `to` still has `onStart`, as the constructor moves out only the other two callbacks. The
    // starting values have been read by now, so what it changes on the target doesn't alter them.
    if (to.onStart) to.onStart();
    return handle;
}

void killTweensOf(DisplayObject& target) {
    target.forEachTie(Tie::Kind::Tween, [](Tie& running) { running.cancel(); });
}

} // namespace quimbo
