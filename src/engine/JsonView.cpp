/*
 * Turns JSON text into checked values. Text goes through parseJson, which turns the parser's own
 * exceptions into BadData; a JsonView over the result then hands out typed values and throws
 * BadData too. The bundle readers join both steps and rethrow BadData as BadBundle with the file's
 * path, so a reader need not know which file it reads.
 */
#include "engine/JsonView.h"

#include "engine/Errors.h"
#include "engine/Files.h"
#include "engine/Runtime.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <cmath>

namespace quimbo {
namespace {

/// Copying and writing JSON recurse, so a file of a million brackets would overflow the stack.
bool nestsTooDeeply(std::string_view text) {
    constexpr int deepest = 100;
    int depth = 0;
    bool inText = false;
    for (std::size_t at = 0; at < text.size() && depth <= deepest; ++at) {
        const char sign = text[at];
        // The sign after a backslash is skipped, so an escaped quote doesn't end the text.
        // Brackets inside a text don't count towards the depth.
        if (sign == '\\') ++at;
        if (sign == '"') inText = !inText;
        if (!inText) depth += int(sign == '[' || sign == '{') - int(sign == ']' || sign == '}');
    }
    return depth > deepest;
}

} // namespace

void JsonView::reject(std::string_view complaint) const {
    throw BadData(fmt::format("{} {}", key_, complaint));
}

std::optional<JsonView> JsonView::find(std::string_view key) const {
    if (!value_->is_object()) reject("is not an object");
    const auto found = value_->find(key);
    if (found == value_->end() || found->is_null()) return std::nullopt;
    // The view takes the key that the object owns, not the caller's, which may be a temporary.
    return JsonView(*found, found.key());
}

JsonView JsonView::operator[](std::string_view key) const {
    const auto found = find(key);
    if (!found) throw BadData(fmt::format("{} is missing", key));
    return *found;
}

double JsonView::asReal(double min, double max) const {
    if (!value_->is_number()) reject("is not a number");
    const double number = value_->get<double>();
    if (number < min || number > max) reject(fmt::format("is not between {} and {}", min, max));
    return number;
}

int JsonView::asInt(int min, int max) const {
    // A double holds every 32-bit int exactly, and the range is checked before the cast, so the
    // cast can't overflow. 3.0 passes as 3, while 3.5 is rejected.
    const double number = asReal(min, max);
    if (number != std::trunc(number)) reject("is not a whole number");
    return static_cast<int>(number);
}

// The fallback stands in for a missing or null key only; a present value of the wrong type or
// range still throws.
int JsonView::intOr(std::string_view key, int fallback, int min, int max) const {
    const auto found = find(key);
    return found ? found->asInt(min, max) : fallback;
}

std::string JsonView::asText() const {
    if (!value_->is_string()) reject("is not a text");
    return value_->get<std::string>();
}

bool JsonView::asBool() const {
    // Any number passes here: 1 and 1.0 are true, 0 and 2 both false.
    if (value_->is_number()) return *value_ == 1;
    if (!value_->is_boolean()) reject("is not a truth value");
    return value_->get<bool>();
}

std::vector<JsonView> JsonView::items() const {
    if (!value_->is_array()) reject("is not a list");
    std::vector<JsonView> views;
    // Items carry the list's key, so a complaint about an item names the list and not its
    // position.
    for (const auto& item : *value_)
        views.emplace_back(item, key_);
    return views;
}

std::vector<std::string> JsonView::asTexts() const {
    std::vector<std::string> texts;
    for (const JsonView item : items())
        texts.push_back(item.asText());
    return texts;
}

std::vector<std::pair<std::string, JsonView>> JsonView::members() const {
    if (!value_->is_object()) reject("is not an object");
    std::vector<std::pair<std::string, JsonView>> views;
    for (auto member = value_->begin(); member != value_->end(); ++member)
        views.emplace_back(member.key(), JsonView(*member, member.key()));
    return views;
}

namespace expect {

// These readers call the accessor only for its exception and drop the result.
void whole(JsonView value) {
    value.asInt();
}

void text(JsonView value) {
    value.asText();
}

void list(JsonView value) {
    value.items();
}

void texts(JsonView value) {
    value.asTexts();
}

void truth(JsonView value) {
    value.asBool();
}

} // namespace expect

nlohmann::json parseJson(std::string_view text) {
    // This has to come before the parse, whose result callers go on to copy and write.
    if (nestsTooDeeply(text)) throw BadData("nested too deeply");
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& error) {
        // A number such as 1e999 is well-formed JSON but fits no double, so it arrives as the
        // other exception below.
        throw BadData(fmt::format("not JSON (at byte {})", error.byte));
    } catch (const nlohmann::json::out_of_range&) {
        throw BadData("a number is too large");
    }
}

bool readBundleJsonIfPresent(const std::string& path, const JsonReader& read) {
    const auto text = readFile(bundlePath(path));
    if (!text) return false;
    try {
        // The parsed JSON is a temporary that dies when this statement ends, so `read` must copy
        // what it wants to keep and store no view.
        read(JsonView(parseJson(*text)));
    } catch (const BadData& error) {
        throw BadBundle(path, error.what());
    }
    return true;
}

void readBundleJson(const std::string& path, const JsonReader& read) {
    if (!readBundleJsonIfPresent(path, read)) throw BadBundle(path, "the file is missing or can't be read");
}

} // namespace quimbo
