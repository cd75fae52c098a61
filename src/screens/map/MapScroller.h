#pragma once

#include "engine/DisplayObject.h"

namespace quimbo {

/// Moves a map under the finger or to one of its markers, and never past the edges of its picture.
class MapScroller {
public:
    MapScroller(DisplayObject& map, Size picture);
    MapScroller(const MapScroller&) = delete;

    void jumpTo(const DisplayObject& marker);
    void glideTo(const DisplayObject& marker);

private:
    void drag(const Touch& touch);
    void settleAt(Point position);
    Point clamped(Point position) const;
    Point centring(const DisplayObject& marker) const;

    DisplayObject& map_;
    Point farCorner_; ///< Where the map lies when the bottom right corner of its picture is the stage's.
};

} // namespace quimbo
