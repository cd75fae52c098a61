/*
 * Repairs one JSON value from another by walking both together, and changes neither of its
 * arguments.
 */
#include "engine/JsonMend.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace quimbo {
namespace {

/// Whole and real numbers are one kind: the game writes either where a number stands.
bool isSameKind(const nlohmann::json& one, const nlohmann::json& other) {
    return one.type() == other.type() || (one.is_number() && other.is_number());
}

} // namespace

nlohmann::json mendedFrom(const nlohmann::json& damaged, const nlohmann::json& copy) {
    if (!isSameKind(damaged, copy)) return copy;
    nlohmann::json mended = damaged;
    if (copy.is_object()) {
        // With {"a": null, "b": 5} and the copy {"a": 1, "b": 2, "c": 3} this gives {"a": 1, "b":
        // 5, "c": 3}.
        for (auto kept = copy.begin(); kept != copy.end(); ++kept) {
            const auto found = mended.find(kept.key());
            mended[kept.key()] = found == mended.end() ? *kept : mendedFrom(*found, *kept);
        }
    } else if (copy.is_array()) {
        // The damaged list keeps its length: [1, null, 3] with the copy [7, 8] becomes [1, 8, 3].
        for (std::size_t item = 0; item < std::min(mended.size(), copy.size()); ++item)
            mended[item] = mendedFrom(mended[item], copy[item]);
    }
    return mended;
}

} // namespace quimbo
