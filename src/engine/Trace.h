#pragma once

#include <fmt/core.h>

#include <string_view>

namespace quimbo {

/// A debug line. The player never sees it.
void trace(std::string_view line);

template <class First, class... Rest>
void trace(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) {
    trace(fmt::format(format, std::forward<First>(first), std::forward<Rest>(rest)...));
}

} // namespace quimbo
