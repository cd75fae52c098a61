#pragma once

#include "engine/Image.h"
#include "engine/Ref.h"
#include "sounds/SoundEnum.h"

namespace quimbo {

/// The game's button. It shows its pressed picture while it is held; at the release it clicks, shows
/// its idle picture and acts when the finger is still inside.
class ImageButton : public Image {
public:
    using Action = std::function<void()>;

    static constexpr int forever = -1;

    /// With the textures NAME_OFF and NAME_ON.
    ImageButton(std::string_view name, Action action);
    ImageButton(std::string idle, std::string pressed, Action action);

    std::string_view clickSound = SoundEnum::CLICK; ///< Empty for none.

    /// While this answers false the button ignores touches altogether, though it still covers what
    /// lies below it.
    std::function<bool()> enabled;

    /// Every release, after the action, with whether it was inside.
    Signal<bool> onRelease;

    /// Changes the idle picture and shows it; for switches.
    void setIdle(std::string texture);

    /// One second idle, a quarter lit, that many times. A touch stops it. Replaces a running blink.
    void blink(int times = forever);

    /// The same, but beginning lit.
    void blinkFromLit(int times = forever);

    void stopBlinking() { blink_.cancel(); }

    /// Where this button's box reaches into the middle three quarters of the neighbour's picture, and not
    /// into its own, a touch is the neighbour's: a corner button drawn over the edge of another takes no tap
    /// aimed at that one.
    void yieldTo(DisplayObject& neighbour) { yieldsTo_ = &neighbour; }

protected:
    DisplayObject* hitTestLocal(Point local) override;

private:
    void handle(const Touch& touch);

    std::string idle_;
    std::string pressed_;
    Action action_;
    Handle blink_;
    Ref<DisplayObject> yieldsTo_;
};

/// The box in the middle of a button's picture, three quarters of its width and height, where a tap is
/// plainly aimed at it.
Rect aimedMiddle(const Rect& picture);

/// Makes anything act like a button that has no pressed picture.
Handle onTap(DisplayObject& target, std::function<void()> action,
             std::string_view clickSound = SoundEnum::CLICK);

} // namespace quimbo
