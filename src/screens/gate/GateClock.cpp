/*
 * Writes a remaining time as four lines on a plate. The text is built by taking units out of the
 * time from the largest down, and is fitted to the plate once, in the constructor; show only
 * replaces the text.
 */
#include "screens/gate/GateClock.h"

#include "content/LyricsManager.h"
#include "widgets/WindowKit.h"

#include <fmt/core.h>

namespace quimbo {
namespace {

using std::chrono::milliseconds;

constexpr milliseconds millisecondsPerSecond{1000};
constexpr milliseconds millisecondsPerMinute = 60 * millisecondsPerSecond;
constexpr milliseconds millisecondsPerHour = 60 * millisecondsPerMinute;
constexpr milliseconds millisecondsPerDay = 24 * millisecondsPerHour;

/// Takes the whole units out of the time that is left and writes them as a line.
std::string takeLine(milliseconds& left, milliseconds unit, std::string_view oneKey,
                     std::string_view manyKey) {
    // The quotient is a plain count, and the remainder stays in `left` for the next smaller unit.
    // A count of 0 takes the singular word, like 1.
    const auto whole = left / unit;
    left %= unit;
    return fmt::format("{} {}\n", whole, LyricsManager::text(whole <= 1 ? oneKey : manyKey));
}

// 93,784,000 ms gives 1 day, 2 hours, 3 minutes and 4 seconds. The calls must run in this order,
// so they stand in separate statements; the operands of one long sum would have no fixed order.
// Parts of a second are dropped.
std::string clockText(milliseconds left) {
    std::string text = takeLine(left, millisecondsPerDay, "day", "days");
    text += takeLine(left, millisecondsPerHour, "hour", "hours");
    text += takeLine(left, millisecondsPerMinute, "minute", "minutes");
    return text + takeLine(left, millisecondsPerSecond, "second", "seconds");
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

// plate_ was measured in the constructor, before a parent could scale the clock, so this stays the
// same afterwards.
double GateClock::faceWidth() const {
    return 0.97 * plate_.width;
}

} // namespace quimbo
