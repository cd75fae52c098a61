/*
 * Lets a window be laid out on an upright frame and then moves the result onto the real stage. A
 * new fit opens the frame and joins a list kept for the run, and `keepOnStage` hands children to
 * the newest fit on it. `place` closes the frame, measures the visible content, sets the window's
 * scale and position, and gives the kept children the opposite transform. Call it once for each
 * fit, since a second call would apply that opposite again.
 */
#include "widgets/WindowFit.h"

#include "engine/PerRun.h"

#include <algorithm>

namespace quimbo {
namespace {

double widthPerHeight(UprightShape shape) {
    switch (shape) {
    case UprightShape::Phone: return 9.0 / 16;
    case UprightShape::Tablet: return 3.0 / 4;
    }
    return 1;
}

/// A pixel past the edge shows nothing.
constexpr double leeway = 1;

struct OpenFits {
    std::vector<WindowFit*> fits;
};

std::vector<WindowFit*>& openFits() {
    return perRun<OpenFits>().fits;
}

bool holds(const Sprite& sprite, const DisplayObject& descendant) {
    for (const Sprite* above = descendant.parent(); above; above = above->parent())
        if (above == &sprite) return true;
    return false;
}

/// The box round what the sprite shows, in the coordinates that `toWindow` leads to, leaving out what
/// stays on the stage.
std::optional<Rect> contentOf(const Sprite& sprite, const Matrix& toWindow,
                              const std::vector<DisplayObject*>& kept) {
    std::optional<Rect> all;
    for (const auto& child : sprite.children()) {
        if (!child->visible || std::ranges::count(kept, child.get()) != 0) continue;
        const Matrix toHere = toWindow * child->transform();
        const auto* inner = dynamic_cast<const Sprite*>(child.get());
        const bool holdsKept = inner && std::ranges::any_of(kept, [inner](const DisplayObject* picture) {
                                   return holds(*inner, *picture);
                               });
        // A sprite that holds a kept child is measured piece by piece, so that a dim over the
        // whole stage doesn't count as the window's content. Any other child is measured as one
        // box.
        const std::optional<Rect> box =
            holdsKept ? contentOf(*inner, toHere, kept) : toHere.apply(child->inkBounds());
        if (box && (box->width > 0 || box->height > 0)) all = all ? all->united(*box) : *box;
    }
    return all;
}

bool inside(const Rect& box, const Rect& area) {
    return box.x >= area.x - leeway && box.y >= area.y - leeway && box.right() <= area.right() + leeway &&
           box.bottom() <= area.bottom() + leeway;
}

} // namespace

Size uprightFrame(UprightShape shape) {
    const Rect whole = wholeStage();
    const bool wide = whole.width > whole.height;
    // On a 1600 x 900 stage the phone's frame is 506.25 x 900. A square stage counts as upright
    // and is used whole.
    return {wide ? widthPerHeight(shape) * whole.height : whole.width, whole.height};
}

WindowFit::WindowFit(UprightShape shape)
    : frameSize_(uprightFrame(shape)), frame_(std::in_place, frameSize_) {
    openFits().push_back(this);
}

WindowFit::~WindowFit() {
    // Finds nothing to erase after `place`, which has already taken the fit off the list.
    std::erase(openFits(), this);
}

void WindowFit::keepOnStage(DisplayObject& child) {
    if (!openFits().empty()) openFits().back()->kept_.push_back(&child);
}

void WindowFit::place(Sprite& window) {
    const Size frame = frameSize_;
    frame_.reset();
    std::erase(openFits(), this);

    const std::optional<Rect> content = contentOf(window, Matrix{}, kept_);
    const Rect whole = wholeStage();
    const Point frameCorner{(whole.width - frame.width) / 2, 0};
    double scale = 1;
    Point corner = frameCorner;
    if (content && !inside({content->x + corner.x, content->y, content->width, content->height}, whole)) {
        // The 1.0 keeps it from enlarging. Content 1000 high on a stage 900 high gets 0.9 if its
        // width allows, while content that would fit but sticks out on one side keeps scale 1 and
        // is only centred.
        scale = std::min({1.0, whole.width / content->width, whole.height / content->height});
        corner = whole.centre() - content->centre() * scale;
    }
    window.setScale(scale).moveTo(corner.x, corner.y);

    // What stays on the stage undoes the window's transform. The sprites between it and the window are
    // taken to be unmoved, as every window has them.
    for (DisplayObject* child : kept_) {
        // With `corner.x` 100 and `scale` 0.5, a child at 0 goes to -200, which the window maps
        // back to -200 * 0.5 + 100 = 0.
        child->moveTo((child->x - corner.x) / scale, (child->y - corner.y) / scale);
        child->scaleX /= scale;
        child->scaleY /= scale;
    }
}

} // namespace quimbo
