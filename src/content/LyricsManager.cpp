/*
 * Picks the text table by device language and answers lookups from it. loadLyrics only starts the
 * read; JSONManager later passes the file to setLyrics, and until then text returns the keys
 * themselves.
 */
#include "content/LyricsManager.h"

#include "content/JSONManager.h"
#include "engine/PerRun.h"
#include "engine/Platform.h"
#include "engine/Runtime.h"

namespace quimbo {
namespace {

struct Texts {
    std::optional<LyricsManager::Table> table;
};

bool isPlainLetter(char sign) {
    return (sign >= 'a' && sign <= 'z') || (sign >= 'A' && sign <= 'Z');
}

} // namespace

void LyricsManager::loadLyrics() {
    JSONManager::loadLyrics(pathOf(getDeviceLanguage()));
}

std::string LyricsManager::getDeviceLanguage() {
    // The code becomes part of a path, so anything but letters counts as unknown.
    const std::string& code = platform().language;
    // The empty code needs its own test, because all_of is true for an empty text. "pl" is kept,
    // while "pt-BR" becomes "en" for its hyphen.
    return code.empty() || code == "xu" || !std::ranges::all_of(code, isPlainLetter) ? "en" : code;
}

const LyricsManager::Table* LyricsManager::lyrics() {
    const auto& table = perRun<Texts>().table;
    return table ? &*table : nullptr;
}

std::string LyricsManager::text(std::string_view key) {
    if (const Table* table = lyrics())
        if (const auto found = table->find(key); found != table->end()) return found->second;
    return std::string(key);
}

std::string LyricsManager::pathOf(const std::string& language) {
    return "assets/json/lyrics/" + language + "_lyrics.json";
}

void LyricsManager::setLyrics(JsonView file) {
    // Filled apart and moved in at the end, so a value that can't be read as text never leaves a
    // half-filled table in use.
    Table table;
    for (const auto& [key, value] : file.members())
        table[key] = value.asText();
    perRun<Texts>().table = std::move(table);
}

} // namespace quimbo
