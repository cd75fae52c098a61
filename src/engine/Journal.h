#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string_view>

namespace quimbo {

/// Hears what a developer may want to know about a run. This base class keeps nothing.
class Journal {
public:
    virtual ~Journal() = default;

    virtual void trace(std::string_view /*line*/) {}
    virtual void sound(std::string_view /*name*/) {}

    /// A call that left the program for an outside service; `arguments` is a list.
    virtual void serviceCall(std::string_view /*service*/, std::string_view /*call*/,
                             const nlohmann::json& /*arguments*/) {}
};

} // namespace quimbo
