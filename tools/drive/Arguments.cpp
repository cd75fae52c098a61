/*
 * Takes typed words off the left of a command line, and throws DriverError when one is missing or
 * does not fit. left_ is kept trimmed at both ends, so it is empty exactly when no word remains
 * and otherwise starts with one. It only views the line, whose text must outlive the Arguments.
 */
#include "drive/Arguments.h"

#include "drive/Driver.h"

#include <fmt/core.h>

#include <charconv>
#include <utility>

namespace quimbo {
namespace {

constexpr std::string_view blanks = " \t\r";

std::string_view trimmed(std::string_view text) {
    // In a text of blanks alone the search gives npos, which min turns into the full length, so
    // all is removed. Below, npos + 1 wraps to 0 and gives an empty text.
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    return text.substr(0, text.find_last_not_of(blanks) + 1);
}

template <class Number>
Number parse(const std::string& text, Number min, Number max) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole word has to be read, so '12x' is refused, as is '2.5' for a whole number. The
    // range test is written as a negation to refuse NaN too.
    if (error != std::errc{} || end != text.data() + text.size() || !(value >= min && value <= max))
        throw DriverError(fmt::format("expected a number from {} to {}, not {}", min, max, text));
    return value;
}

} // namespace

Arguments::Arguments(std::string_view line) : left_(trimmed(line)) {}

std::string Arguments::word() {
    if (empty()) throw DriverError("a word is missing");
    std::string first(left_.substr(0, left_.find_first_of(blanks)));
    left_ = trimmed(left_.substr(first.size()));
    return first;
}

double Arguments::number(double min, double max) {
    return parse(word(), min, max);
}

int Arguments::whole(int min, int max) {
    return parse(word(), min, max);
}

Point Arguments::point() {
    // Braces guarantee evaluation from left to right, so the first word becomes the first
    // coordinate.
    return {number(-1e6, 1e6), number(-1e6, 1e6)};
}

bool Arguments::onOrOff() {
    const std::string state = word();
    if (state != "on" && state != "off") throw DriverError("expected on or off");
    return state == "on";
}

std::string Arguments::rest() {
    if (empty()) throw DriverError("a name is missing");
    // Empties left_ as it takes the text, so nothing remains to be read.
    return std::string(std::exchange(left_, {}));
}

} // namespace quimbo
