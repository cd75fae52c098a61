#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quimbo::bake {

using Keys = std::map<std::string, std::string>;

/// Splits at white space, except within "quotes" (which are dropped) and `${...}` (which is kept).
std::vector<std::string> splitWords(std::string_view text);

/// Reads words of the form key=value.
Keys parseKeys(std::span<const std::string> words);

/// The position of the brace that closes the `${` at `start`.
std::size_t placeholderEnd(std::string_view text, std::size_t start);

} // namespace quimbo::bake
