#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace quimbo {

/// A moment on the wall clock. The player can set that clock, so it may jump either way.
using Date = std::chrono::sys_time<std::chrono::milliseconds>;

/// Local time to the second, with its offset: "2026-03-05T14:07:09+01:00".
std::string dateText(Date date);

/// The local day: "2026-03-05".
std::string dayText(Date date);

/// Reads what `dateText` writes, also with a fraction of a second or "Z"; nothing for any other text.
std::optional<Date> parseDate(std::string_view text);

} // namespace quimbo
