#pragma once

#include "engine/Errors.h"

#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace quimbo {

/// What a reader could not use in a file and went on without, one line each.
using Complaints = std::vector<std::string>;

/// What `read` answers, or nothing when it throws BadData, whose message is noted. So one damaged value
/// reads as absent and the rest of its file is still read.
template <class Read>
auto leniently(Complaints& complaints, Read&& read) -> std::optional<std::invoke_result_t<Read>> {
    try {
        return read();
    } catch (const BadData& error) {
        complaints.emplace_back(error.what());
        return std::nullopt;
    }
}

} // namespace quimbo
