#pragma once

#include "engine/Random.h"

#include <string>

namespace quimbo {

/// A JSON text with a few things wrong: in its bytes, or in its structure and values.
std::string mutated(const std::string& text, Random& random);

} // namespace quimbo
