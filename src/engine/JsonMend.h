#pragma once

#include <nlohmann/json_fwd.hpp>

namespace quimbo {

/// `damaged` with each value that is null, missing or of another kind than in `copy` taken from `copy`,
/// down through objects and through the items that both lists hold. Every other value stays as it is, so
/// a copy that holds what the file held mends one damaged value and moves no other.
nlohmann::json mendedFrom(const nlohmann::json& damaged, const nlohmann::json& copy);

} // namespace quimbo
