/*
 * Collects traces, sounds and service calls in the order they come, while recording is on, and
 * hands them over in one go.
 */
#include "drive/EventLog.h"

#include <nlohmann/json.hpp>

#include <utility>

namespace quimbo {

std::vector<Event> EventLog::take() {
    // Leaves the log empty, so an event is handed out once.
    return std::exchange(events_, {});
}

void EventLog::trace(std::string_view line) {
    if (recording) events_.push_back({Event::Kind::Trace, std::string(line)});
}

void EventLog::sound(std::string_view name) {
    if (recording) events_.push_back({Event::Kind::Sound, std::string(name)});
}

void EventLog::serviceCall(std::string_view service, std::string_view call, const nlohmann::json& arguments) {
    // Arguments are kept as text, with invalid UTF-8 replaced so that dump doesn't throw.
    if (recording)
        events_.push_back({Event::Kind::Service, std::string(service), std::string(call),
                           arguments.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)});
}

} // namespace quimbo
