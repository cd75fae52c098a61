#include "widgets/LayoutPixels.h"

#include "engine/Runtime.h"

namespace quimbo {
namespace {

constexpr double drawnForHeight = 1280;

} // namespace

double layoutPixels(double pixels) {
    return pixels * stage().height / drawnForHeight;
}

} // namespace quimbo
