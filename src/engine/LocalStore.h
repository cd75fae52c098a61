#pragma once

#include "engine/JsonView.h"

#include <memory>

namespace quimbo {

/// A key-value store that lasts: the JSON object in NAME.json of the storage folder. Keys that nobody
/// asks for are kept. A file that is no JSON object is set aside, and the store starts from its last
/// good copy or empty.
class LocalStore {
public:
    /// `check` sees a stored file first, and has it set aside by throwing BadData.
    explicit LocalStore(const std::string& name, const JsonReader& check = {});
    ~LocalStore();

    /// The view is good until that key is next set.
    std::optional<JsonView> find(std::string_view key) const;

    /// Nothing when the key is absent or holds another type. A value of another type is dropped, and
    /// the file as it stands is kept aside before it is next written over.
    std::optional<int> findInt(std::string_view key);
    std::optional<std::string> findText(std::string_view key);

    /// Empty when the key is absent or holds no list, which is dropped as above.
    std::vector<JsonView> findItems(std::string_view key);

    /// A stored value can't be used: the file is kept aside before it is next written over.
    void doubt(std::string_view complaint) const;

    /// For a value that must outlast damage, such as a record of something bought. When it is missing,
    /// or `check` throws BadData on it, the last good copy's value is taken if `check` passes it, or else
    /// the key is dropped. The file is then in doubt, unless the key is missing from the copy too.
    void mendFromCopy(const std::string& key, const JsonReader& check);

    void set(const std::string& key, nlohmann::json value);
    /// True when the store is on disk.
    bool flush();
    bool isStored() const;

private:
    void drop(std::string_view key, std::string_view complaint);

    std::string file_;
    std::unique_ptr<nlohmann::json> values_;
};

} // namespace quimbo
