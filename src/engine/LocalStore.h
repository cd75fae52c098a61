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

    /// Nothing when the key is absent. A value that is null or of another type is damage: it is mended
    /// as `mendFromCopy` does, or else dropped.
    std::optional<int> findInt(const std::string& key);
    std::optional<std::string> findText(const std::string& key);

    /// Empty when the key is absent or holds no list, mended as above.
    std::vector<JsonView> findItems(const std::string& key);

    /// A stored value can't be used: the file is kept aside, and told, at the start that finds it.
    void doubt(std::string_view complaint);
    /// Whether a value of the file, as it was read, could not be used.
    bool isInDoubt() const { return inDoubt_; }

    /// For a value that the game always writes. When it is missing or null, or `check` throws BadData on
    /// it, the file is in doubt and the last good copy's value is taken, and written, if `check` passes
    /// it; else the value stays for a lenient reader. A key that is missing from the copy too is one that
    /// older files lack: it keeps its default without a word. A store whose file is missing starts afresh.
    void mendFromCopy(const std::string& key, const JsonReader& check);
    /// `mendFromCopy`, and a value that is still of no use is dropped, so that no write carries it on.
    void mendOrDrop(const std::string& key, const JsonReader& check);

    void set(const std::string& key, nlohmann::json value);
    /// True when the store is on disk.
    bool flush();
    bool isStored() const;

private:
    /// The value, mended or dropped when it fails `check`.
    std::optional<JsonView> findUsable(const std::string& key, const JsonReader& check);
    /// What is wrong with the value at the key, if anything.
    std::optional<std::string> complaintAt(const std::string& key, const JsonReader& check) const;
    std::optional<nlohmann::json> copied(const std::string& key, const JsonReader& check) const;

    std::string file_;
    std::unique_ptr<nlohmann::json> values_;
    bool wasStored_ = false; ///< Read from the file or its copy, rather than started afresh.
    bool inDoubt_ = false;
};

} // namespace quimbo
