#pragma once

#include "engine/Sprite.h"
#include "widgets/WindowFit.h"

#include <string_view>

namespace quimbo {

/// The small window with a heading, a heart and an OK button.
class LivesWindow : public Sprite {
public:
    /// Closes it, when it is on the display.
    void destroy();

protected:
    /// `heartCentre` is a fraction of the box's width.
    LivesWindow(std::string_view headingKey, double heartCentre);

    /// Called last, so that the button lies on top. Places the window on the stage.
    void addOkButton();

private:
    WindowFit fit_; ///< Made first, so that all the window is laid out on its frame.

protected:
    Rect box_;
    Rect heart_;
};

} // namespace quimbo
