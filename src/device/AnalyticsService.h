/*
 * Declares the calls through which the game reports sessions, events and errors; a port implements
 * them, and nothing is answered back.
 */
#pragma once

#include <map>
#include <string>

namespace quimbo {

class AnalyticsService {
public:
    using Parameters = std::map<std::string, int>;

    virtual ~AnalyticsService() = default;

    virtual void startSession(const std::string& apiKey) = 0;
    virtual void endSession() = 0;
    // Parameter values are whole numbers, and the map keeps one value for each name.
    virtual void logEvent(const std::string& name, const Parameters& parameters) = 0;
    virtual void logError(const std::string& errorId, const std::string& errorName) = 0;
    virtual void startTimedEvent(const std::string& name) = 0;
    // The name is the only link to the start call, so both must be given the same text.
    virtual void endTimedEvent(const std::string& name) = 0;
};

} // namespace quimbo
