/*
 * Shows and removes the covering picture through delayed calls, so load() and remove() both return
 * before the overlay changes.
 */
#include "app/Splash.h"

#include "engine/Runtime.h"
#include "engine/Scheduler.h"
#include "engine/Sprite.h"

namespace quimbo {
namespace {

constexpr const char* picture = "assets/logo/pionowo_EKRAN-startowy_logo_vemko2.png";
constexpr double removalDelay = 0.0025;

} // namespace

void Splash::load() {
    if (splashScrean || loading_.active()) return;
    // The capture asks for the texture at once; only adding the image waits.
    loading_ = delayedCall(owner_, 0, [this, texture = Texture::fromBundle(picture)] {
        splashScrean = &overlay().add<Image>(texture);
        splashScrean->cover(wholeStage());
    });
}

void Splash::remove() {
    delayedCall(owner_, removalDelay, [this] {
        // Stops a load still pending, which would otherwise show the picture after its removal.
        loading_.cancel();
        if (!splashScrean) return;
        splashScrean->dispose();
        onRemoved.dispatch();
    });
}

} // namespace quimbo
