/*
 * Records each call to an extension in the journal and passes it to the subclass, until the
 * extension is disposed of.
 */
#include "device/local/LocalExtension.h"

#include <nlohmann/json.hpp>

namespace quimbo {
namespace {

struct ToJson {
    nlohmann::json operator()(std::monostate) const { return nullptr; }
    nlohmann::json operator()(const auto& value) const { return value; }
};

} // namespace

NativeValue LocalExtension::call(std::string_view name, const NativeArguments& arguments) {
    if (disposed_) return {};
    auto list = nlohmann::json::array();
    for (const NativeValue& argument : arguments)
        list.push_back(std::visit(ToJson(), argument));
    record(name, list);
    return handle({name, arguments});
}

void LocalExtension::replyNow(const StatusEvent& event) {
    if (!disposed_) onStatus.dispatch(event);
}

void LocalExtension::reply(StatusEvent event) {
    // Whether the extension is disposed of is checked when the answer fires, so an event still
    // waiting at disposal is dropped.
    answerLater([this, event = std::move(event)] { replyNow(event); });
}

} // namespace quimbo
