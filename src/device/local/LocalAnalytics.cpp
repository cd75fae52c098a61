/*
 * Records each analytics call and writes it to the trace as well. Events and errors go through
 * report(), which puts the arguments in both places; the session calls do the two steps
 * themselves.
 */
#include "device/local/LocalAnalytics.h"

#include "engine/Trace.h"

#include <nlohmann/json.hpp>

namespace quimbo {

using nlohmann::json;

void LocalAnalytics::startSession(const std::string& apiKey) {
    record("startSession", json::array({apiKey}));
    trace("analytics: startSession"); // Without the key.
}

void LocalAnalytics::endSession() {
    record("endSession");
    trace("analytics: endSession");
}

void LocalAnalytics::logEvent(const std::string& name, const Parameters& parameters) {
    // Leaves the parameters out when there are none: ["name"] instead of ["name", {}].
    report("logEvent", parameters.empty() ? json::array({name}) : json::array({name, parameters}));
}

void LocalAnalytics::logError(const std::string& errorId, const std::string& errorName) {
    report("logError", json::array({errorId, errorName}));
}

void LocalAnalytics::startTimedEvent(const std::string& name) {
    report("startTimedEvent", json::array({name}));
}

void LocalAnalytics::endTimedEvent(const std::string& name) {
    report("endTimedEvent", json::array({name}));
}

void LocalAnalytics::report(std::string_view call, const json& arguments) const {
    record(call, arguments);
    // Writes one line, and replaces invalid UTF-8, on which dump() would throw by default.
    trace("analytics: {} {}", call, arguments.dump(-1, ' ', false, json::error_handler_t::replace));
}

} // namespace quimbo
