#pragma once

namespace quimbo {

enum class Ease { Linear, QuadIn, QuadOut, QuartOut, ExpoOut, BounceOut };

/// How far along its way a tween is when the share `t` of its time has passed.
double eased(Ease ease, double t);

} // namespace quimbo
