#pragma once

#include <string_view>

namespace quimbo {

/// One line on standard error, for the person who runs the game: something was lost or replaced, and
/// play went on without it. Never throws, even when standard error is closed or full.
void warn(std::string_view line);

} // namespace quimbo
