#include "widgets/LayoutPixels.h"

#include "engine/Runtime.h"

namespace quimbo {
namespace {

constexpr Size drawnFor{720, 1280};

} // namespace

double layoutPixels(double pixels) {
    return pixels * stage().height / drawnFor.height;
}

Size keptShape(Size box) {
    // Above 1 the stage is squatter than the phone, and its boxes are as much too wide for their height.
    const double squatness = (stage().width * drawnFor.height) / (stage().height * drawnFor.width);
    return squatness > 1 ? Size{box.width / squatness, box.height} : Size{box.width, box.height * squatness};
}

} // namespace quimbo
