#pragma once

#include <string>
#include <string_view>

namespace quimbo {

/// Bytes that are not UTF-8 become question marks.
std::u32string decodeUtf8(std::string_view text);

/// Upper-cases the Latin alphabets of Europe, whatever the process's locale is.
std::string toUpper(std::string_view text);

} // namespace quimbo
