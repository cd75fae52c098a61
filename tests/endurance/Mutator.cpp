/*
 * Turns a JSON text into a damaged one. A quarter of the time raw bytes are hit, so the result may
 * no longer parse. Otherwise the text is parsed, changed in memory and written out again, so it
 * stays valid JSON with odd contents; a text that isn't valid to begin with makes that parse
 * throw. Board cells may be scrambled as well, before single values are changed.
 */
#include "endurance/Mutator.h"

#include <nlohmann/json.hpp>

namespace quimbo {
namespace {

using nlohmann::json;

// Zero is listed twice and so comes up twice as often. The largest whole numbers lie at the limits
// of 32-bit and 64-bit integers or just past them.
const json oddNumbers =
    json::parse(R"([0, 0, 1, -1, 2, 9, 10, 49, 50, 99, 149, 150, 151, 1000, 1000000, 2147483646,
    2147483647, 2147483648, -2147483648, 9223372036854775807, 18446744073709551615, 0.5, -0.0, 1e308, -1e308])");

const json oddTexts = json::parse(R"(["", "not", "empty", "{}%s%n\u0000", "../save", "live 01", "life_small",
    "remove_ads", "waiting_off", "quimbolevel17", "0000-01-01T00:00:00+00:00", "9999-12-31T23:59:59-23:59",
    "1969-12-31T23:59:59+00:00", "2026-02-30T25:61:61+99:99", "2100-01-01T00:00:00Z", "9999-99-99"])");

const json oddValues = json::parse(R"([null, true, false, "7", 7, [], {}, [[]], [null], [1], {"id": {}}])");

void mutateBytes(std::string& text, Random& random) {
    if (text.empty()) return;
    const std::size_t at = random.index(text.size());
    const std::size_t length = 1 + random.index(40);
    switch (random.index(7)) {
    case 0: text[at] = char(random.bits()); break;
    case 1: text[at] = random.pick(std::string_view("0123456789-e.,:\"[]{}")); break;
    case 2: text.resize(random.next() < 0.2 ? 0 : at); break;
    case 3: text.erase(at, length); break;
    case 4: text.insert(at, text.substr(at, length)); break;
    // Near the end this lengthens the text: with 3 bytes left and a length of 10, ten nulls
    // replace three bytes.
    case 5: text.replace(at, length, length, '\0'); break;
    default:
        // Gives the next colon a value nested 100000 deep and the old value a new name, so the
        // text can stay valid JSON. With no colon left, npos + 1 is 0, the start of the text.
        text.insert(text.find(':', at) + 1,
                    std::string(100'000, '[') + std::string(100'000, ']') + ",\"deep\":");
    }
}

/// A walk down from the top, so that a file's few settings are met as often as its many cells.
json& anyPart(json& whole, Random& random) {
    json* part = &whole;
    // The whole itself is chosen in about 2 walks of 100. Further down, a part that has members
    // ends the walk with a chance of 0.2.
    while (part->is_structured() && !part->empty() && random.next() < (part == &whole ? 0.98 : 0.8))
        part = &*std::next(part->begin(), std::ptrdiff_t(random.index(part->size())));
    return *part;
}

void mutateValue(json& part, Random& random) {
    if (random.next() < 0.12) {
        part = random.pick(oddValues);
    } else if (part.is_number()) {
        part = random.next() < 0.5 ? random.pick(oddNumbers) : json(int(random.index(22)) - 8);
    } else if (part.is_string()) {
        part = random.pick(oddTexts);
    } else if (!part.is_structured() || part.empty()) {
        part = part.is_array() ? json::array({random.pick(oddTexts)}) : random.pick(oddValues);
    } else {
        const auto member = std::next(part.begin(), std::ptrdiff_t(random.index(part.size())));
        // An object loses the member. A list loses it in 40 cases of 100, shrinks to it alone in
        // 30 and becomes 200 copies of it in 30.
        if (part.is_object() || random.next() < 0.4)
            part.erase(member);
        else
            part = random.next() < 0.5 ? json::array({*member}) : json(json::array_t(200, *member));
    }
}

/// Pieces that are each in range but make no sense together: half a hive, a worm on a hole.
void scrambleCells(json& columns, Random& random) {
    const double share = random.pick(std::array{0.03, 0.2, 1.0});
    for (json& column : columns)
        for (json& cell : column) {
            if (random.next() >= share) continue;
            cell["type"] = int(random.index(17)) - 7;
            for (const char* key : {"fruit", "jar", "chain", "hitpoints"})
                if (random.next() < 0.3) cell[key] = random.pick(std::array{0, 1, 2, 3, 11, 13, 99});
        }
}

} // namespace

std::string mutated(const std::string& text, Random& random) {
    if (random.next() < 0.25) {
        std::string damaged = text;
        mutateBytes(damaged, random);
        return damaged;
    }
    json whole = json::parse(text);
    if (whole.contains("data") && random.next() < 0.5) scrambleCells(whole["data"], random);
    // One change is certain and each further one has a chance of 0.4. Each walk starts from the
    // top again, since the last change may have removed the part it reached.
    do
        mutateValue(anyPart(whole, random), random);
    while (random.next() < 0.4);
    return whole.dump();
}

} // namespace quimbo
