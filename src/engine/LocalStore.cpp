/*
 * Keeps a JSON object in memory and writes it back through the storage as a whole. The constructor
 * fills it from the file; `set` changes memory only, and `flush` puts it on disk. The typed
 * finders first run a key through mendOrDrop, so that a read may itself change the store and write
 * it.
 */
#include "engine/LocalStore.h"

#include "engine/Errors.h"
#include "engine/Runtime.h"
#include "engine/Storage.h"

#include <nlohmann/json.hpp>

namespace quimbo {

LocalStore::LocalStore(const std::string& name, const JsonReader& check)
    : file_(name + ".json"), values_(std::make_unique<nlohmann::json>(nlohmann::json::object())) {
    wasStored_ = storage().readJson(file_, [&](JsonView stored) {
        // Both checks come before the assignment, so content that fails them never reaches
        // values_.
        if (!stored.json().is_object()) stored.reject("is not an object");
        if (check) check(stored);
        *values_ = stored.json();
    });
}

// Defined here because the unique_ptr needs the complete JSON type to delete it, and the header
// only declares that type.
LocalStore::~LocalStore() = default;

std::optional<JsonView> LocalStore::find(std::string_view key) const {
    return JsonView(*values_).find(key);
}

std::optional<int> LocalStore::findInt(const std::string& key) {
    const auto found = findUsable(key, expect::whole);
    return found ? std::optional(found->asInt()) : std::nullopt;
}

std::optional<std::string> LocalStore::findText(const std::string& key) {
    const auto found = findUsable(key, expect::text);
    return found ? std::optional(found->asText()) : std::nullopt;
}

std::vector<JsonView> LocalStore::findItems(const std::string& key) {
    const auto found = findUsable(key, expect::list);
    return found ? found->items() : std::vector<JsonView>{};
}

std::optional<JsonView> LocalStore::findUsable(const std::string& key, const JsonReader& check) {
    // An absent key is no damage and skips the mending. A null one is contained, though `find`
    // hides it, so it gets mended or dropped.
    if (values_->contains(key)) mendOrDrop(key, check);
    return find(key);
}

// Say a number is wanted and a text is stored: if the last good copy holds 10, the key becomes 10;
// if the copy has nothing usable, the key is erased. Either way the store is written.
void LocalStore::mendOrDrop(const std::string& key, const JsonReader& check) {
    mendFromCopy(key, check);
    // Asked again, since mendFromCopy may have put in a good value or left the bad one.
    if (!values_->contains(key) || !complaintAt(key, check)) return;
    values_->erase(key);
    flush();
}

void LocalStore::doubt(std::string_view complaint) {
    inDoubt_ = true;
    storage().doubt(file_, complaint);
}

std::optional<nlohmann::json> LocalStore::copied(const std::string& key, const JsonReader& check) const {
    std::optional<nlohmann::json> value;
    storage().readLastGoodCopy(file_, [&](JsonView copy) {
        if (const auto kept = copy.find(key)) {
            // The check runs before the value is taken, so a copied value that fails it is never
            // returned.
            check(*kept);
            value = kept->json();
        }
    });
    return value;
}

std::optional<std::string> LocalStore::complaintAt(const std::string& key, const JsonReader& check) const {
    const auto stored = find(key);
    // `find` gives nothing for null and for missing alike; `contains` tells them apart for the
    // complaint.
    if (!stored) return key + (values_->contains(key) ? " is null" : " is missing");
    try {
        check(*stored);
        return std::nullopt;
    } catch (const BadData& error) {
        return error.what();
    }
}

void LocalStore::mendFromCopy(const std::string& key, const JsonReader& check) {
    const auto complaint = complaintAt(key, check);
    if (!complaint) return;
    auto copy = wasStored_ ? copied(key, check) : std::nullopt; // A store that starts afresh takes nothing.
    if (!values_->contains(key) && !copy) return;               // Never stored: its default stands in.
    // The doubt has to be raised before the flush below, which overwrites the file that is to be
    // kept aside.
    doubt(*complaint);
    if (!copy) return; // Its reader makes what it can of it.
    set(key, *std::move(copy));
    flush(); // Mended on disk by the start that found it.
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
