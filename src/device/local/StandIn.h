#pragma once

#include "engine/Owner.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <string_view>

namespace quimbo {

/// What the local stand-ins for the phone's services have in common. None of them sends anything anywhere.
class StandIn : public Owner {
public:
    static constexpr double answerSeconds = 0.05;

protected:
    /// `service` is its name in the journal.
    explicit StandIn(std::string_view service) : service_(service) {}

    /// Tells the journal of a call; `arguments` is a list.
    void record(std::string_view call, const nlohmann::json& arguments) const;
    void record(std::string_view call) const;

    /// Like the real services, a stand-in never answers inside the call.
    Handle answerLater(std::function<void()> answer);

private:
    std::string_view service_;
};

} // namespace quimbo
