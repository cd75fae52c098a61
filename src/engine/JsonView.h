#pragma once

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quimbo {

/// Reads typed values out of parsed JSON. Every accessor throws BadData, naming the key, when the value
/// is missing, of another type or out of range. A view doesn't own its value or its key.
class JsonView {
public:
    explicit JsonView(const nlohmann::json& value, std::string_view key = "the top level")
        : value_(&value), key_(key) {}

    JsonView operator[](std::string_view key) const;

    /// Nothing when the object has no such key, or null there.
    std::optional<JsonView> find(std::string_view key) const;

    int asInt(int min = std::numeric_limits<int>::min(), int max = std::numeric_limits<int>::max()) const;
    double asReal(double min, double max) const;
    std::string asText() const;

    /// A truth value, or a number where 1 means true.
    bool asBool() const;

    std::vector<JsonView> items() const;
    std::vector<std::string> asTexts() const;
    std::vector<std::pair<std::string, JsonView>> members() const;

    /// `asInt` of an optional key.
    int intOr(std::string_view key, int fallback, int min = std::numeric_limits<int>::min(),
              int max = std::numeric_limits<int>::max()) const;

    const nlohmann::json& json() const { return *value_; }

    /// Throws BadData: "KEY " followed by the complaint.
    [[noreturn]] void reject(std::string_view complaint) const;

private:
    const nlohmann::json* value_;
    std::string_view key_;
};

using JsonReader = std::function<void(JsonView)>;

/// Readers that only ask whether a value has its type, and throw BadData when it hasn't.
namespace expect {
void whole(JsonView value);
void text(JsonView value);
void list(JsonView value);
void texts(JsonView value);
void truth(JsonView value);
} // namespace expect

/// Throws BadData when the text is not JSON.
nlohmann::json parseJson(std::string_view text);

/// Hands a bundle file to `read`. False when there is no such file; throws BadBundle when it is not
/// JSON or `read` throws BadData.
bool readBundleJsonIfPresent(const std::string& path, const JsonReader& read);

/// The same for a file that must be there.
void readBundleJson(const std::string& path, const JsonReader& read);

} // namespace quimbo
