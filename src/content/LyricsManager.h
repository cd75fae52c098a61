#pragma once

#include "engine/JsonView.h"

#include <map>

namespace quimbo {

/// The text table of the device's language.
class LyricsManager {
public:
    using Table = std::map<std::string, std::string, std::less<>>;

    /// Chooses the language and starts chain A with its file.
    static void loadLyrics();

    /// The device's language code, or "en" when it has none that could name a file.
    static std::string getDeviceLanguage();

    /// Null until the table has been read, and for good when there is none.
    static const Table* lyrics();

    /// The text of a key, or the key itself when there is no such text.
    static std::string text(std::string_view key);

    static std::string pathOf(const std::string& language);
    static void setLyrics(JsonView file);
};

} // namespace quimbo
