#pragma once

#include "engine/Journal.h"

#include <string>
#include <vector>

namespace quimbo {

/// One thing that the game said or did.
struct Event {
    enum class Kind { Trace, Sound, Service };

    Kind kind;
    std::string text; ///< The line, the sound's name or the service's.
    std::string call;
    std::string arguments; ///< A JSON list.
};

/// Keeps a run's events until they are taken.
class EventLog : public Journal {
public:
    bool recording = true;

    std::vector<Event> take();

    void trace(std::string_view line) override;
    void sound(std::string_view name) override;
    void serviceCall(std::string_view service, std::string_view call,
                     const nlohmann::json& arguments) override;

private:
    std::vector<Event> events_;
};

} // namespace quimbo
