#include "engine/LocalStore.h"

#include "engine/Errors.h"
#include "engine/Runtime.h"
#include "engine/Storage.h"

#include <nlohmann/json.hpp>

namespace quimbo {

LocalStore::LocalStore(const std::string& name, const JsonReader& check)
    : file_(name + ".json"), values_(std::make_unique<nlohmann::json>(nlohmann::json::object())) {
    storage().readJson(file_, [&](JsonView stored) {
        if (!stored.json().is_object()) stored.reject("is not an object");
        if (check) check(stored);
        *values_ = stored.json();
    });
}

LocalStore::~LocalStore() = default;

std::optional<JsonView> LocalStore::find(std::string_view key) const {
    return JsonView(*values_).find(key);
}

std::optional<int> LocalStore::findInt(std::string_view key) const {
    try {
        return JsonView(*values_)[key].asInt();
    } catch (const BadData&) {
        return std::nullopt;
    }
}

std::optional<std::string> LocalStore::findText(std::string_view key) const {
    const auto found = find(key);
    return found && found->json().is_string() ? std::optional(found->asText()) : std::nullopt;
}

std::vector<JsonView> LocalStore::findItems(std::string_view key) const {
    const auto found = find(key);
    return found && found->json().is_array() ? found->items() : std::vector<JsonView>();
}

void LocalStore::set(const std::string& key, nlohmann::json value) {
    (*values_)[key] = std::move(value);
}

void LocalStore::flush() {
    storage().writeJson(file_, *values_);
}

} // namespace quimbo
