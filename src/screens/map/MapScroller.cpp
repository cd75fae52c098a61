/*
 * Keeps a map's position within bounds worked out once, from the stage and picture sizes at
 * construction. A jump, a glide and a drag all pass through the same clamp: the glide clamps its
 * target, the other two each position they set.
 */
#include "screens/map/MapScroller.h"

#include "core/Constants.h"
#include "engine/Runtime.h"
#include "engine/Tween.h"

#include <cmath>

namespace quimbo {
namespace {

// A finger that moves 10 across and 10 down sends the map 30 across and 20 down.
constexpr Point dragGain{3, 2};
constexpr double dragSeconds = 0.3;

/// The far end lies above 0 when the picture is smaller than the stage.
double betweenZeroAnd(double farEnd, double value) {
    // An 800 wide stage and a 2000 wide picture allow -1200 to 0; a 600 wide picture allows 0 to
    // 200.
    return std::clamp(value, std::min(farEnd, 0.0), std::max(farEnd, 0.0));
}

} // namespace

MapScroller::MapScroller(DisplayObject& map, Size picture)
    : map_(map), farCorner_{stage().width - picture.width, stage().height - picture.height} {
    map.onTouch.add(map, [this](const Touch& touch) { drag(touch); });
}

void MapScroller::jumpTo(const DisplayObject& marker) {
    settleAt(centring(marker));
}

void MapScroller::glideTo(const DisplayObject& marker) {
    const Point end = clamped(centring(marker));
    tween(map_, Constants::centerOnNewLocationTime, {.x = end.x, .y = end.y, .ease = Ease::QuadOut});
}

void MapScroller::drag(const Touch& touch) {
    if (touch.phase != TouchPhase::Moved || touch.movingFingers != 1) return;
    // The target may lie out of bounds, so each update pulls the map back to the edge.
    tween(map_, dragSeconds,
          {.x = map_.x + dragGain.x * touch.movement.x,
           .y = map_.y + dragGain.y * touch.movement.y,
           .ease = Ease::QuartOut,
           .onUpdate = [this] {
               settleAt({map_.x, map_.y});
           }});
}

void MapScroller::settleAt(Point position) {
    const Point allowed = clamped(position);
    map_.moveTo(allowed.x, allowed.y);
}

Point MapScroller::clamped(Point position) const {
    return {betweenZeroAnd(farCorner_.x, position.x), betweenZeroAnd(farCorner_.y, position.y)};
}

Point MapScroller::centring(const DisplayObject& marker) const {
    // A marker centred at 900 on a stage centred at 400 puts the map at -500.
    return stage().centre() -
           Point{std::trunc(marker.x + marker.width() / 2), std::trunc(marker.y + marker.height() / 2)};
}

} // namespace quimbo
