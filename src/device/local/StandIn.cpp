/*
 * Writes calls to the platform's journal under the service's name, and puts answers off by
 * answerSeconds.
 */
#include "device/local/StandIn.h"

#include "engine/Platform.h"
#include "engine/Runtime.h"
#include "engine/Scheduler.h"

#include <nlohmann/json.hpp>

namespace quimbo {

void StandIn::record(std::string_view call, const nlohmann::json& arguments) const {
    platform().journal.serviceCall(service_, call, arguments);
}

void StandIn::record(std::string_view call) const {
    record(call, nlohmann::json::array());
}

Handle StandIn::answerLater(std::function<void()> answer) {
    // The returned handle lets a caller cancel the answer while it is pending.
    return delayedCall(*this, answerSeconds, std::move(answer));
}

} // namespace quimbo
