/*
 * Converts between moments and ISO-style text. Writing goes through localTime, which applies the
 * machine's time zone, while reading relies only on the offset in the text. parseDate checks the
 * shape first, then converts the digits, and checks their ranges last.
 */
#include "engine/Date.h"

#include <fmt/core.h>

#include <ctime>

namespace quimbo {
using namespace std::chrono;
namespace {

std::tm localTime(Date date) {
    // Flooring, unlike truncation, also rounds moments before 1970 to the earlier second.
    const std::time_t time = floor<seconds>(date).time_since_epoch().count();
    std::tm local{};
    ::localtime_r(&time, &local);
    return local;
}

bool isDigit(char sign) {
    return sign >= '0' && sign <= '9';
}

/// In the pattern a 0 stands for any digit.
bool fits(std::string_view text, std::string_view pattern) {
    return std::equal(text.begin(), text.end(), pattern.begin(), pattern.end(),
                      [](char sign, char wanted) { return wanted == '0' ? isDigit(sign) : sign == wanted; });
}

int number(std::string_view text, std::size_t at, std::size_t digits = 2) {
    return std::stoi(std::string(text.substr(at, digits)));
}

std::optional<minutes> parseOffset(std::string_view text) {
    // The fraction is dropped, not added to the time: ".250Z" goes on as "Z".
    if (text.starts_with('.'))
        text.remove_prefix(std::min(text.find_first_not_of("0123456789", 1), text.size()));
    if (text == "Z") return minutes(0);
    if (!fits(text, "+00:00") && !fits(text, "-00:00")) return std::nullopt;
    return (hours(number(text, 1)) + minutes(number(text, 4))) * (text[0] == '-' ? -1 : 1);
}

} // namespace

std::string dayText(Date date) {
    const std::tm local = localTime(date);
    return fmt::format("{:04}-{:02}-{:02}", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

std::string dateText(Date date) {
    const std::tm local = localTime(date);
    // The sign is written separately, so the division works on a positive count: -19800 seconds
    // give 330 minutes, written "-05:30".
    const long offset = std::abs(local.tm_gmtoff) / 60;
    return fmt::format("{}T{:02}:{:02}:{:02}{}{:02}:{:02}", dayText(date), local.tm_hour, local.tm_min,
                       local.tm_sec, local.tm_gmtoff < 0 ? '-' : '+', offset / 60, offset % 60);
}

std::optional<Date> parseDate(std::string_view text) {
    constexpr std::string_view pattern = "0000-00-00T00:00:00";
    // A shorter text fails here too, which keeps the fixed positions below within the text and on
    // digits.
    if (!fits(text.substr(0, pattern.size()), pattern)) return std::nullopt;
    const auto offset = parseOffset(text.substr(pattern.size()));
    const year_month_day date = year(number(text, 0, 4)) / number(text, 5) / number(text, 8);
    const hours hour(number(text, 11));
    const minutes minute(number(text, 14));
    const seconds second(number(text, 17));
    // Second 60 is let through for leap seconds and runs over into the next minute.
    if (!offset || !date.ok() || hour > 23h || minute > 59min || second > 60s) return std::nullopt;
    return Date(sys_days(date)) + hour + minute + second - *offset;
}

} // namespace quimbo
