#include "screens/gate/GateClock.h"

#include "content/LyricsManager.h"
#include "widgets/WindowKit.h"

#include <fmt/core.h>

namespace quimbo {
namespace {

/// Takes the whole units out of the time that is left and writes them as a line.
template <class Unit>
std::string takeLine(std::chrono::milliseconds& left, std::string_view oneKey, std::string_view manyKey) {
    const Unit whole = std::chrono::duration_cast<Unit>(left);
    left -= whole;
    return fmt::format("{} {}\n", whole.count(), LyricsManager::text(whole.count() <= 1 ? oneKey : manyKey));
}

std::string clockText(std::chrono::milliseconds left) {
    std::string text = takeLine<std::chrono::days>(left, "day", "days");
    text += takeLine<std::chrono::hours>(left, "hour", "hours");
    text += takeLine<std::chrono::minutes>(left, "minute", "minutes");
    return text + takeLine<std::chrono::seconds>(left, "second", "seconds");
}

} // namespace

GateClock::GateClock(std::chrono::milliseconds left)
    : plate_(addImage(*this, "square_label_background").bounds()),
      text_(addText(*this, clockText(left),
                    {.fontSize = 44, .fontColor = colour::white, .borderColor = colour::none})) {
    text_.fitWidth(faceWidth()).centreOn(plate_.centre());
}

void GateClock::show(std::chrono::milliseconds left) {
    text_.changeTexture(clockText(left));
}

double GateClock::faceWidth() const {
    return 0.97 * plate_.width;
}

} // namespace quimbo
