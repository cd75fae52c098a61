#pragma once

#include "engine/Runtime.h"
#include "engine/Sprite.h"

#include <optional>

namespace quimbo {

/// The upright shapes that a window with one layout can be laid out on, on a wide stage.
enum class UprightShape {
    Phone,  ///< 9 : 16, which most windows are drawn for.
    Tablet, ///< 3 : 4, for a window whose fixed gaps and sizes don't fit a narrower frame.
};

/// The portrait frame that windows with one layout are laid out on: the whole stage when it is upright,
/// else one of that shape, held upright and as tall as the stage.
Size uprightFrame(UprightShape shape = UprightShape::Phone);

/// Fits a window that has one layout to any stage. Make one before the window lays itself out, and hand
/// it the window once it is built. Meanwhile `stage()` is a portrait frame as tall as the stage, of a
/// phone's shape on a wide stage, and the window is laid out on that. `place` then centres the frame on
/// the stage, or, where the window would still leave the stage, scales it down with its proportions kept
/// and centres it. Touches follow, for they find their target through the window's transform.
class WindowFit {
public:
    explicit WindowFit(UprightShape shape = UprightShape::Phone);
    ~WindowFit();
    WindowFit(const WindowFit&) = delete;
    WindowFit& operator=(const WindowFit&) = delete;

    void place(Sprite& window);

    /// For a child of the window being built that belongs to the stage rather than to the window: a dim,
    /// a corner button, a strip that it borrows. It keeps its place on the stage however the window moves.
    /// Outside a window it does nothing.
    static void keepOnStage(DisplayObject& child);

private:
    Size frameSize_;
    std::optional<LayoutFrame> frame_;
    std::vector<DisplayObject*> kept_;
};

} // namespace quimbo
