#include "engine/LocalStore.h"

#include "engine/Complaints.h"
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

std::optional<int> LocalStore::findInt(std::string_view key) {
    const auto found = find(key);
    if (!found) return std::nullopt;
    try {
        return found->asInt();
    } catch (const BadData& error) {
        drop(key, error.what());
        return std::nullopt;
    }
}

std::optional<std::string> LocalStore::findText(std::string_view key) {
    const auto found = find(key);
    if (found && found->json().is_string()) return found->asText();
    if (found) drop(key, std::string(key) + " is not a text");
    return std::nullopt;
}

std::vector<JsonView> LocalStore::findItems(std::string_view key) {
    const auto found = find(key);
    if (found && found->json().is_array()) return found->items();
    if (found) drop(key, std::string(key) + " is not a list");
    return {};
}

void LocalStore::drop(std::string_view key, std::string_view complaint) {
    doubt(complaint);
    values_->erase(key); // The copy keeps it, and no later write is in doubt for it.
}

void LocalStore::doubt(std::string_view complaint) const {
    storage().doubt(file_, complaint);
}

void LocalStore::mendFromCopy(const std::string& key, const JsonReader& check) {
    Complaints unread;
    const auto stored = find(key);
    if (stored && leniently(unread, [&] {
            check(*stored);
            return true;
        }))
        return;
    std::optional<nlohmann::json> copied;
    storage().readLastGoodCopy(file_, [&](JsonView copy) {
        if (const auto kept = copy.find(key)) {
            check(*kept);
            copied = kept->json();
        }
    });
    if (!stored && !copied) return; // Never stored: its default stands in.
    doubt(stored ? unread.front() : key + " is missing");
    if (copied) {
        set(key, *std::move(copied));
    } else {
        values_->erase(key);
    }
}

void LocalStore::set(const std::string& key, nlohmann::json value) {
    (*values_)[key] = std::move(value);
}

bool LocalStore::isStored() const {
    return storage().isStored(file_);
}

bool LocalStore::flush() {
    return storage().writeJson(file_, *values_);
}

} // namespace quimbo
