#include "engine/Ease.h"

#include <cmath>

namespace quimbo {
namespace {

/// A fall and three hops, each half as long and so a quarter as high as the one before.
double bounce(double t) {
    double time = 2.75 * t;
    if (time < 1) return time * time;
    time -= 1;
    double halfHop = 0.5;
    while (time > 2 * halfHop && halfHop > 1.0 / 8) {
        time -= 2 * halfHop;
        halfHop /= 2;
    }
    return 1 - time * (2 * halfHop - time);
}

} // namespace

double eased(Ease ease, double t) {
    if (t >= 1) return 1;
    const double left = 1 - t;
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::QuadIn: return t * t;
    case Ease::QuadOut: return 1 - left * left;
    case Ease::QuartOut: return 1 - left * left * left * left;
    case Ease::ExpoOut: return 1 - std::exp2(-10 * t);
    case Ease::BounceOut: return bounce(t);
    }
    return t;
}

} // namespace quimbo
