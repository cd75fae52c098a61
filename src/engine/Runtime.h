#pragma once

// What game code asks of the running engine.

#include "engine/Date.h"
#include "engine/Geometry.h"
#include "engine/Owner.h"

#include <filesystem>
#include <functional>

namespace quimbo {

class AssetManager;
class Media;
class Random;
class Sprite;
class Storage;
struct Platform;

/// The rectangle that layouts take their fractions of: the whole stage, or while a `LayoutFrame` is open,
/// the innermost frame.
Rect stage();

/// The stage's rectangle, fixed for the run.
Rect wholeStage();

/// While it lives, `stage()` is a rectangle of this size at the origin, on which something is laid out
/// before it is placed on the stage as a whole.
class LayoutFrame {
public:
    explicit LayoutFrame(Size size);
    ~LayoutFrame();
    LayoutFrame(const LayoutFrame&) = delete;
    LayoutFrame& operator=(const LayoutFrame&) = delete;
};

/// The bottom layer of the stage, which holds the game.
Sprite& scene();

/// The layer above the scene, for what belongs to the system: the splash and the services' own sheets.
Sprite& overlay();

/// Calls the listener once a frame, after that frame's tweens and timers.
Handle onFrame(Owner& owner, std::function<void()> listener);

/// Calls the listener whenever the host looks in, in the background too: for watching the wall clock.
Handle onPulse(Owner& owner, std::function<void()> listener);

/// For a window that opens: the fingers that are down move no more and end at `Touch::nowhere`, so that
/// lifting one can't press a button which the window has covered.
void interruptTouches();

/// Game time, which stands still in the background.
double gameSeconds();

Date now();

/// The chance that decides a level. Nothing that depends on the frame rate may draw from it.
Random& rulesRandom();

/// All other chance: particles, adverts, rewards.
Random& looksRandom();

std::filesystem::path bundlePath(const std::string& relative);
AssetManager& assets();
Storage& storage();
Media& media();
const Platform& platform();

/// Asks for the end of the run, which follows when the running event has been handled.
void requestExit();

} // namespace quimbo
