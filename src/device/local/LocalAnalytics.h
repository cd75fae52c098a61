/*
 * Declares an analytics service that keeps no state of its own between calls.
 */
#pragma once

#include "device/AnalyticsService.h"
#include "device/local/StandIn.h"

namespace quimbo {

/// Turns sessions and events into traces.
class LocalAnalytics : public AnalyticsService, private StandIn {
public:
    LocalAnalytics() : StandIn("analytics") {}

    void startSession(const std::string& apiKey) override;
    void endSession() override;
    void logEvent(const std::string& name, const Parameters& parameters) override;
    void logError(const std::string& errorId, const std::string& errorName) override;
    // No clock is started: the start and the end of a timed event are two separate reports, and no
    // duration is worked out.
    void startTimedEvent(const std::string& name) override;
    void endTimedEvent(const std::string& name) override;

private:
    void report(std::string_view call, const nlohmann::json& arguments) const;
};

} // namespace quimbo
